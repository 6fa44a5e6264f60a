#pragma once

#include <string_view>

namespace GameAdd_Football {

// The toy's part of the demo tour, from its load to the press of the home button.
// A quick flick up and a little to the right, caught as the ball flies at the goal.
inline constexpr std::string_view kTour = R"(
wait 1.8
swipe 270 140 296 300 0.06
wait 0.3
screenshot 86-GameAdd_Football.png
wait 2.0
)";

}  // namespace GameAdd_Football
