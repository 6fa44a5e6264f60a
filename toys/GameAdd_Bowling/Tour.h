#pragma once

#include <string_view>

namespace GameAdd_Bowling {

// The toy's part of the demo tour, from its load to the press of the home button.
// Flick the ball straight up the lane and catch the pins flying.
inline constexpr std::string_view kTour = R"(
wait 1.5
swipe 270 175 266 545 0.12
wait 0.95
screenshot 84-GameAdd_Bowling.png
wait 2.0
)";

}  // namespace GameAdd_Bowling
