#pragma once

#include <string_view>

namespace GameAdd_StretchBall {

// The toy's part of the demo tour, from its load to the press of the home button.
// Pull the ball down and to the right until it strains, catch it stretched, and let it fly.
inline constexpr std::string_view kTour = R"(
wait 1.5
down 270 403
move 285 375
move 300 345
move 318 310
move 335 275
move 348 245
wait 0.3
screenshot 66-GameAdd_StretchBall.png
up 348 245
wait 2.0
)";

}  // namespace GameAdd_StretchBall
