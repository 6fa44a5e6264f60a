#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace tb {
class Engine;
class IPrefsStore;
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

    tb::Engine& Engine() { return *engine_; }
    const CommandLine& Options() const { return options_; }
    // An error that stops the game before it starts (a bad script); empty when none.
    const std::string& StartError() const { return startError_; }

private:
    bool LoadFirstScene();

    CommandLine options_;
    std::unique_ptr<tb::IPrefsStore> prefs_;
    std::unique_ptr<tb::Engine> engine_;
    std::string startError_;
};

}  // namespace tamblo
