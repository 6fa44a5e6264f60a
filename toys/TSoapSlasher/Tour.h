#pragma once

#include <string_view>

namespace TSoapSlasher {

// The toy's part of the demo tour, from its load to the press of the home button.
// The phone a little tilted toward the player; three strokes of the knife through the top layer,
// the last caught mid-stroke with its blocks tumbling.
inline constexpr std::string_view kTour = R"(
wait 1.7
tilt 0.1 -0.35 -0.93
swipe 270 640 270 200 0.5
swipe 270 200 300 700 0.4
swipe 300 700 300 200 0.5
swipe 300 200 235 700 0.4
down 235 700
move 235 620
move 235 540
move 235 470
move 235 400
move 235 340
wait 0.15
screenshot 80-TSoapSlasher.png
up 235 340
)";

}  // namespace TSoapSlasher
