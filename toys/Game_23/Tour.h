#pragma once

#include <string_view>

namespace Game_23 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Pull back from the white ball with the camera drawn back, then break the rack.
inline constexpr std::string_view kTour = R"(
wait 1.5
down 270 272
move 272 220
move 274 160
move 277 100
move 280 40
wait 0.4
screenshot 85-Game_23-aim.png
up 280 40
wait 0.9
screenshot 85-Game_23.png
wait 2.0
)";

}  // namespace Game_23
