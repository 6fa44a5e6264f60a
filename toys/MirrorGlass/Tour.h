#pragma once

#include <string_view>

namespace MirrorGlass {

// The toy's part of the demo tour, from its load to the press of the home button.
// Look into the mirror down the corridor of reflections, hop the ball, then the wavy glass.
inline constexpr std::string_view kTour = R"(
wait 1.5
screenshot 76-MirrorGlass.png
click ToyCanvas/Tray/Ripple
wait 0.5
screenshot 77-MirrorGlass-ripple.png
click ToyCanvas/Tray/Ripple
click ToyCanvas/Tray/Ripple
wait 0.3
)";

}  // namespace MirrorGlass
