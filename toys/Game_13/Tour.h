#pragma once

#include <string_view>

namespace Game_13 {

// The toy's part of the demo tour, from its load to the press of the home button. The sparkler
// drawn across the sky and lifted into a burst, two more bursts, caught with the sky full of them
// and the sparkler fizzing under the finger.
inline constexpr std::string_view kTour = R"(
wait 1.7
down 150 500
move 190 560
move 230 620
move 270 660
up 300 700
wait 0.3
tap 130 420
wait 0.25
tap 400 560
wait 0.35
down 380 330
move 370 340
wait 0.3
screenshot 121-Game_13.png
up 370 340
wait 0.6
)";

}  // namespace Game_13
