#pragma once

#include <string_view>

namespace Game_28 {

// The toy's part of the demo tour, from its load to the press of the home button: the three
// lowest petals plucked one after another, caught as they drift down, then two more.
inline constexpr std::string_view kTour = R"(
wait 1.6
tap 270 502
wait 0.25
tap 195 526
wait 0.25
tap 345 526
wait 0.3
screenshot Game_28.png
wait 1.5
tap 148 590
wait 0.3
tap 392 590
wait 2.0
)";

}  // namespace Game_28
