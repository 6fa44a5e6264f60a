/*
 * Measures a frame between the PumpEvents and Present hooks; INT_MIN sorts the timer ahead of
 * other subsystems in both.
 */
#include "toys/kit/testing/FrameTimer.h"

#include <climits>
#include <ctime>

namespace toykit {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int FrameTimer::Order() const {
    return INT_MIN;
}

void FrameTimer::PumpEvents(tb::Engine&) {
    start_ = std::chrono::steady_clock::now();
    cpu_ = ProcessCpuSeconds();
}

void FrameTimer::Present(tb::Engine&) {
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    // Both readings are taken before the callback runs, so its own cost stays out.
    if (onFrame) onFrame(wall, (ProcessCpuSeconds() - cpu_) * 1e3);
}

}  // namespace toykit
