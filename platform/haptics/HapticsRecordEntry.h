/*
 * Describes one recorded haptic call: its kind and the frame and game time it came on.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace tb {

enum class HapticKind : uint8_t { MediumImpact, Vibrate };

std::string_view ToString(HapticKind kind);

struct HapticsRecordEntry {
    int64_t frame = 0;
    double time = 0;  // game time
    HapticKind kind = HapticKind::MediumImpact;
};

}  // namespace tb
