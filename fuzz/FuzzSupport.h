#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/base/Log.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test is a finding like a crash: abort, so libFuzzer keeps the
// input and the replay test fails.
inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

// The readers log every bad member; the lines are still built (that code runs too), then dropped,
// so a run is not slowed by writing them.
inline void QuietLog() {
    static const bool once = [] {
        tb::Log::SetEnabled(true);
        tb::Log::SetSink([](tb::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
