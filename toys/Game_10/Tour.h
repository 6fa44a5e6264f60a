#pragma once

#include <string_view>

namespace Game_10 {

// The toy's part of the demo tour, from its load to the press of the home button: the clinic,
// the lamp switched off and on, the poster's face swapped, then the first case: the file flies
// in and rubs the tartar, caught mid-stroke.
inline constexpr std::string_view kTour = R"(
wait 1.5
screenshot Game_10-chair.png
tap 74 258
wait 0.5
tap 74 258
wait 0.3
tap 95 653
wait 0.4
click Game_10Ui/Next
wait 1.9
down 420 500
move 400 480
move 380 460
move 360 443
wait 0.5
move 345 441
move 330 440
move 315 441
move 300 442
move 285 440
move 300 441
move 315 442
wait 0.3
screenshot Game_10.png
move 290 440
move 270 441
up 270 441
wait 0.5
)";

}  // namespace Game_10
