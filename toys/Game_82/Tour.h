#pragma once

#include <string_view>

namespace Game_82 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Squeeze the cat with two fingers (the calm meter fills), then the star.
inline constexpr std::string_view kTour = R"(
wait 1.7
touch 0 began 230 560
touch 1 began 320 520
wait 0.8
screenshot 40-Game_82.png
touch 1 ended 320 520
touch 0 ended 230 560
wait 0.4
click ToyCanvas/Squishies/Button_Star
wait 0.2
touch 0 began 300 500
touch 0 moved 280 500
touch 0 moved 260 500
wait 0.6
screenshot 41-Game_82-star.png
touch 0 ended 260 500
)";

}  // namespace Game_82
