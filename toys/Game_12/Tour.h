#pragma once

#include <string_view>

namespace Game_12 {

// The toy's part of the demo tour, from its load to the press of the home button. An arm flicked
// round the hub, caught whirring, then the hub dragged a little while it spins.
inline constexpr std::string_view kTour = R"(
wait 1.7
down 270 670
move 204 655
move 151 614
move 120 555
move 117 488
move 143 426
up 192 380
wait 0.8
screenshot 120-Game_12.png
down 270 515
move 290 500
move 310 480
wait 0.6
up 310 480
wait 0.4
)";

}  // namespace Game_12
