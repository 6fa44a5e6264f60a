#pragma once

#include <string_view>

namespace Keyboard {

// The toy's part of the demo tour, from its load to the press of the home button: a few keys
// typed on the smooth switches, the crisp switches chosen, and a key caught held down.
inline constexpr std::string_view kTour = R"(
wait 1.7
tap 200 560
wait 0.2
tap 300 520
wait 0.2
click ToyCanvas/Switches/Switch_crisp
wait 0.3
tap 250 600
wait 0.2
down 330 560
wait 0.3
screenshot 97-Keyboard.png
up 330 560
wait 0.4
)";

}  // namespace Keyboard
