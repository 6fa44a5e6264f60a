#pragma once

#include <string_view>

namespace Game_92 {

// The toy's part of the demo tour, from its load to the press of the home button. Switched on,
// caught buzzing with the switch up, then switched off.
inline constexpr std::string_view kTour = R"(
wait 1.7
tap 270 420
wait 0.8
screenshot 94-Game_92.png
wait 0.6
tap 270 420
wait 0.4
)";

}  // namespace Game_92
