#pragma once

#include <chrono>
#include <functional>

#include "platform/engine/EngineSubsystem.h"

namespace toykit {

// The process's CPU time so far, in seconds (the job system's workers included).
double ProcessCpuSeconds();

// Times whole frames for the toys' benchmarks: it runs first in the frame's first hook and first
// in its last, so it times everything in between (input, the fixed steps, the components,
// routines, tweens, the destroys and Render) and calls `onFrame` with the frame's wall and CPU
// milliseconds outside the timed span.
class FrameTimer : public tb::EngineSubsystem {
public:
    std::function<void(double wallMs, double cpuMs)> onFrame;

    int Order() const override;
    void PumpEvents(tb::Engine&) override;
    void Present(tb::Engine&) override;

private:
    std::chrono::steady_clock::time_point start_;
    double cpu_ = 0;
};

}  // namespace toykit
