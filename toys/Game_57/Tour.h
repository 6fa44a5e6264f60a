#pragma once

#include <string_view>

namespace Game_57 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Push a few of the star's bubbles in, then the dinosaur's, and catch them mid-press.
inline constexpr std::string_view kTour = R"(
wait 1.7
touch 0 began 200 600
touch 0 ended 200 600
wait 0.2
touch 0 began 330 560
touch 0 ended 330 560
wait 0.4
click ToyCanvas/Shapes/Shape_Dinosaur
wait 0.3
touch 0 began 320 550
touch 0 ended 320 550
wait 0.15
touch 0 began 270 636
touch 0 ended 270 636
touch 0 began 210 505
touch 0 ended 210 505
wait 0.3
screenshot 25-Game_57.png
)";

}  // namespace Game_57
