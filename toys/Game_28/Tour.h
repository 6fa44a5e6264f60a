#pragma once

#include <string_view>

namespace Game_28 {

// The toy's part of the demo tour, from its load to the press of the home button: petals
// plucked round the flower one after another, the picture taken with a few fluttering down and
// a few already in the grass.
inline constexpr std::string_view kTour = R"(
wait 1.7
tap 373 656
wait 0.35
tap 137 642
wait 0.35
tap 293 701
wait 0.35
tap 410 516
wait 0.35
tap 156 498
wait 0.5
screenshot 98-Game_28.png
wait 2.0
)";

}  // namespace Game_28
