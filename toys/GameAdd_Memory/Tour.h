#pragma once

#include <string_view>

namespace GameAdd_Memory {

// The toy's part of the demo tour, from its load to the press of the home button. Two cards that
// differ, then two more turned quickly, caught as the second lifts.
inline constexpr std::string_view kTour = R"(
wait 1.8
tap 150 700
wait 0.4
tap 270 560
wait 1.4
tap 390 420
wait 1.1
tap 150 280
wait 0.14
screenshot GameAdd_Memory.png
wait 1.2
)";

}  // namespace GameAdd_Memory
