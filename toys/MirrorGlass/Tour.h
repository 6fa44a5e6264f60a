#pragma once

#include <string_view>

namespace MirrorGlass {

// The toy's part of the demo tour, from its load to the press of the home button.
// Hop the beach ball and catch it in the air in front of the corridor of reflections, then turn
// a little and step closer to the wavy glass, and back to plain.
inline constexpr std::string_view kTour = R"(
wait 1.5
tap 330 235
wait 0.1
screenshot 76-MirrorGlass.png
down 220 330
move 240 345
move 260 360
move 280 375
up 280 375
wait 0.3
click ToyCanvas/Tray/Ripple
wait 0.5
screenshot 77-MirrorGlass-ripple.png
click ToyCanvas/Tray/Ripple
click ToyCanvas/Tray/Ripple
wait 0.3
)";

}  // namespace MirrorGlass
