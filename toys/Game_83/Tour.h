#pragma once

#include <string_view>

namespace Game_83 {

// The toy's part of the demo tour, from its load to the press of the home button: the pink skin,
// then a hold high on the right that swings left, caught with notes in the air; then the purple note.
inline constexpr std::string_view kTour = R"(
wait 1.7
click ToyCanvas/Tray/Skin
click ToyCanvas/Tray/Skin
down 420 720
wait 0.6
move 380 700
wait 0.3
move 330 690
wait 0.5
screenshot 100-Game_83.png
up 330 690
wait 0.3
click ToyCanvas/Tray/Note_2
wait 0.3
)";

}  // namespace Game_83
