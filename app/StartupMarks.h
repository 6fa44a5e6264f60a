#pragma once

#include "platform/engine/EngineSubsystem.h"

namespace tamblo {

// Start-up marks for timing a launch from outside: with TAMBLO_STARTUP_MARKS set, the game writes
// "first-frame" on stderr the moment its first frame with the boot's views has been shown (the
// loading overlay over the home view; the GPU done with it) and
// "menu" the moment the home menu is first uncovered (the loading overlay gone). bench_process
// times them from the spawn; each mark is followed by the frame count and the game time. The
// frames it waits for are drawn even in a headless run. At the end it writes
// "end <frames> <game seconds>", what the run covered.
class StartupMarks : public tb::EngineSubsystem {
public:
    static void InstallIfAsked(tb::Engine& engine);

    // After the renderer's Present.
    int Order() const override { return 1000; }
    void ProcessInput(tb::Engine& engine) override;
    void Present(tb::Engine& engine) override;
    void Shutdown(tb::Engine& engine) override;

private:
    bool firstFrame_ = false;
    bool menu_ = false;
};

}  // namespace tamblo
