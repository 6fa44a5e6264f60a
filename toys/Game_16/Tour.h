#pragma once

#include <string_view>

namespace Game_16 {

// The toy's part of the demo tour, from its load to the press of the home button. The sea drawn
// down, the fire and the night raised, caught with the mix set.
inline constexpr std::string_view kTour = R"(
wait 1.7
down 352 748
move 320 748
move 280 748
up 260 748
wait 0.3
down 243 558
move 300 558
move 380 558
up 410 558
wait 0.3
down 230 273
move 300 273
up 350 273
wait 0.5
screenshot 92-Game_16.png
wait 0.5
)";

}  // namespace Game_16
