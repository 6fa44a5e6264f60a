#pragma once

#include <string_view>

namespace Game_67 {

// The pencil box's part of the demo tour: the tin opens and counts down, the pencils shuffle,
// and one is slid along the tin, caught while held.
inline constexpr std::string_view kTour = R"(
wait 2.2
screenshot Game_67-countdown.png
wait 6.0
down 152 470
move 200 474
move 260 478
move 330 480
wait 0.2
screenshot Game_67.png
up 330 480
wait 0.8
)";

// The colour strip's part: a swatch dragged across, caught in the middle of the drag.
inline constexpr std::string_view kStripTour = R"(
wait 1.0
down 90 500
move 110 505
move 160 510
move 220 515
move 300 520
wait 0.2
screenshot Game_67_Strip.png
up 300 520
wait 0.8
)";

}  // namespace Game_67
