#pragma once

#include <string_view>

namespace Game_PopItDice {

// The toy's part of the demo tour, from its load to the press of the home button.
// A duel against the computer; roll, then pop as many bubbles as the dice show.
inline constexpr std::string_view kTour = R"(
wait 1.7
screenshot 70-Game_PopItDice-mode.png
click DuelCanvas/ModePanel/ButtonComputer
wait 0.6
tap 270 480
wait 3.2
down 168 420
move 218 420
move 268 420
move 320 420
move 372 420
move 372 370
move 320 370
move 268 370
move 218 370
move 168 370
move 168 320
move 218 320
up 218 320
wait 0.3
screenshot 71-Game_PopItDice.png
)";

}  // namespace Game_PopItDice
