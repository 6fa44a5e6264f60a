#pragma once

#include <string_view>

namespace Game_21 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Drag a finger across three rows of the wrap, then a visit to the crushing room and back.
inline constexpr std::string_view kTour = R"(
wait 1.7
down 110 640
move 170 640
move 230 640
move 290 640
move 350 640
move 410 640
move 430 600
move 370 590
move 310 585
move 250 585
move 190 585
move 130 585
move 150 530
move 210 530
move 270 530
move 330 530
up 330 530
wait 0.3
screenshot 26-Game_21.png
click ToyCanvas/Sheets/ButtonCrush
wait 0.6
tap 270 470
wait 0.05
screenshot 27-Game_21-crush.png
wait 0.3
click ToyCanvas/Tray/ButtonBack
wait 0.6
)";

}  // namespace Game_21
