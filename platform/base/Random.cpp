#include "platform/base/Random.h"

#include <chrono>
#include <random>

namespace tb {

namespace {

std::uint32_t LaunchSeed() {
    try {
        return std::random_device{}();
    } catch (...) {
        // No entropy source: the clock still makes launches differ.
        return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

}  // namespace

Rng& Random::Shared() {
    // Unseeded runs differ from one launch to the next, as players expect; tests and --seed call
    // InitState for repeatable runs.
    static Rng shared(LaunchSeed());
    return shared;
}

}  // namespace tb
