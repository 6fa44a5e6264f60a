#pragma once

#include <string_view>

namespace Game_42 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Hammer two nails home, knock the board, and catch a blow mid-swing.
// With the tour's seed the nails fall where these taps land; were they to move, the blows would
// land on the board instead, which makes a picture of the toy just as well.
inline constexpr std::string_view kTour = R"(
wait 1.9
tap 343 463
wait 0.2
tap 343 463
wait 0.2
tap 343 463
wait 0.2
tap 409 454
wait 0.2
tap 409 454
wait 0.2
tap 381 539
wait 0.2
tap 250 260
wait 0.2
tap 409 454
wait 0.06
screenshot 31-Game_42.png
)";

}  // namespace Game_42
