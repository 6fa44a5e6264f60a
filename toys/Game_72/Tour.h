#pragma once

#include <string_view>

namespace Game_72 {

// The toy's part of the demo tour, from its load to the press of the home button: the pull drawn
// slowly up and back a little, caught with the tapes apart above it; then swept fast to the bottom
// with a whizz.
inline constexpr std::string_view kTour = R"(
wait 1.7
down 270 370
move 272 392
wait 0.05
move 272 414
wait 0.05
move 272 436
wait 0.05
move 272 458
wait 0.05
move 272 480
wait 0.05
move 272 502
wait 0.05
move 272 524
wait 0.05
move 272 546
wait 0.05
move 272 568
wait 0.05
move 272 590
wait 0.05
move 272 612
wait 0.05
move 272 634
wait 0.05
move 272 656
wait 0.05
move 272 678
wait 0.05
move 270 662
wait 0.04
move 270 646
wait 0.04
move 270 630
wait 0.04
move 270 614
wait 0.04
move 270 598
wait 0.04
screenshot 102-Game_72.png
up 270 598
wait 0.3
down 270 568
move 270 478
move 270 388
move 270 298
move 270 208
move 270 118
move 270 40
up 270 40
wait 0.5
)";

}  // namespace Game_72
