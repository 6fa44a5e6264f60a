#pragma once

#include <string_view>

namespace Game_74 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Slide a finger down a column of buttons, then across the keys, held on one.
inline constexpr std::string_view kTour = R"(
wait 1.7
down 270 700
move 270 650
move 270 600
move 270 560
move 270 520
up 270 520
wait 0.3
click ToyCanvas/Tabs/Tab_Keys
wait 0.3
down 130 620
move 180 620
move 230 620
move 280 620
move 330 622
wait 0.12
screenshot 29-Game_74.png
up 330 622
)";

}  // namespace Game_74
