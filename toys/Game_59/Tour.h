#pragma once

#include <string_view>

namespace Game_59 {

// The toy's part of the demo tour, from its load to the press of the home button: fish enter
// from both sides, the picture taken as several cross the tank, then taps along a depth the
// fish swim at, to startle whichever passes.
inline constexpr std::string_view kTour = R"(
wait 6.5
screenshot Game_59.png
tap 150 600
wait 0.2
tap 390 450
wait 0.2
tap 270 300
wait 0.6
)";

}  // namespace Game_59
