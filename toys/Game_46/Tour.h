#pragma once

#include <string_view>

namespace Game_46 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Turn the dial, click a push button, put on another skin, give the cube a small turn and hold a
// push button down.
inline constexpr std::string_view kTour = R"(
wait 1.7
down 455 520
move 478 500
move 484 478
move 478 456
move 462 440
up 462 440
wait 0.1
tap 110 590
wait 0.2
click ToyCanvas/Skins/Skin_Mint
wait 0.3
down 300 330
move 306 331
move 312 333
up 312 333
wait 0.2
down 142 488
move 150 494
wait 0.15
screenshot 28-Game_46.png
up 150 494
)";

}  // namespace Game_46
