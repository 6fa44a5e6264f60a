#pragma once

#include <string_view>

namespace GameAdd_PingPong {

// The toy's part of the demo tour, from its load to the press of the home button: the paddle is
// dragged onto the hanging ball to serve, and the ball flies toward the computer.
inline constexpr std::string_view kTour = R"(
wait 1.5
down 440 190
move 410 205
move 370 222
move 330 238
move 300 250
move 280 256
move 272 258
wait 0.35
screenshot 88-GameAdd_PingPong.png
move 240 250
move 200 240
wait 1.6
up 200 240
wait 1.0
)";

}  // namespace GameAdd_PingPong
