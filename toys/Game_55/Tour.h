#pragma once

#include <string_view>

namespace Game_55 {

// The toy's part of the demo tour, from its load to the press of the home button: a few taps and
// a held drag across the pane leave a trail of cracks; then the cutting room, a stroke across the
// glassware and a tap that shatters what is left.
inline constexpr std::string_view kTour = R"(
wait 1.5
tap 200 620
wait 0.4
tap 360 420
wait 0.4
down 150 300
move 220 360
wait 0.4
move 300 420
wait 0.4
move 380 500
wait 0.4
up 380 500
wait 0.3
screenshot 20-Game_55.png
click ToyCanvas/Corner/ButtonRoom
wait 1.0
down 90 560
move 200 520
move 320 470
move 450 430
up 450 430
wait 0.6
screenshot 20-Game_55-cut.png
tap 270 470
wait 1.5
click ToyCanvas/Corner/ButtonRoom
wait 0.3
)";

}  // namespace Game_55
