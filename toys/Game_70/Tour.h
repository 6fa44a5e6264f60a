#pragma once

#include <string_view>

namespace Game_70 {

// The toy's part of the demo tour, from its load to the press of the home button. Four pushes of
// the plunger, caught spinning fast with the plunger on its way down, then a tap on the top that
// stops it.
inline constexpr std::string_view kTour = R"(
wait 1.7
tap 270 560
wait 0.3
tap 270 560
wait 0.3
tap 270 560
wait 0.3
tap 270 560
wait 0.05
screenshot Game_70.png
wait 1.0
tap 150 470
wait 0.8
)";

}  // namespace Game_70
