#pragma once

#include <string_view>

namespace Game_27 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Flick the tile beside the gap across into it (seen mid-slide), flick the one above down after
// it, then on the flat board draw the last tile along toward the gap.
inline constexpr std::string_view kTour = R"(
wait 1.5
down 313 446
move 353 446
move 393 446
move 433 446
move 473 446
up 473 446
wait 0.6
screenshot Game_27.png
wait 1.5
down 313 532
move 313 500
move 313 465
move 313 430
up 313 430
wait 1.5
click ToyCanvas/Tray/ButtonBoard
wait 0.5
down 322 402
move 350 402
move 375 402
move 395 402
wait 0.15
screenshot Game_27-flat.png
up 395 402
wait 0.5
click ToyCanvas/Tray/ButtonBoard
wait 0.3
)";

}  // namespace Game_27
