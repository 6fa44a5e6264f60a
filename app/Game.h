#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/automation/Script.h"

namespace tb {
class Engine;
class IPrefsStore;
class ScriptRecorder;
}  // namespace tb

namespace tamblo {

// The whole game assembled from a command line: data directory, stored preferences, the engine
// with every module plugged in, the scene table. Tests build one in-process too.
class Game {
public:
    explicit Game(const CommandLine& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads the first scene and runs until quit or the frame/second limits; returns the exit code.
    int Run();

    // Only when StartError() is empty: a game refused at the start has no engine.
    tb::Engine& Engine() { return *engine_; }
    const CommandLine& Options() const { return options_; }
    // Why the game refused to start (an unknown scene, a bad script), one line each; empty when
    // it starts. Nothing was opened or sent then: no save, no launch events.
    const std::string& StartError() const { return startError_; }
    // What went wrong in Run (a failed script step as "file:line: reason", an exit screenshot not
    // written), one line each. The executable prints it on stderr whatever the log switch says.
    const std::string& RunError() const { return runError_; }

    // Run's exit code when everything else went well but the --screenshot at exit failed.
    static constexpr int kExitScreenshotFailed = 4;
    // ... or the --record file could not be written to the end.
    static constexpr int kExitRecordingFailed = 5;

private:
    // Checks the start scene and parses the script before anything is opened, then opens the
    // recording (after those checks, so a refused start leaves no file behind).
    bool CheckStart();
    bool LoadFirstScene();

    CommandLine options_;
    std::optional<tb::Script> script_;
    // Opened by CheckStart, handed to the engine once it exists.
    std::unique_ptr<tb::ScriptRecorder> recorder_;
    std::unique_ptr<tb::IPrefsStore> prefs_;
    std::unique_ptr<tb::Engine> engine_;
    std::string startError_;
    std::string runError_;
    bool screenshotFailed_ = false;
};

}  // namespace tamblo
