#pragma once

#include <string_view>

namespace Game_78 {

// The toy's part of the demo tour, from its load to the press of the home button: a long swipe to
// the left turns the screw well out of its block, caught as it squeaks round; then one to the
// right drives it back a little.
inline constexpr std::string_view kTour = R"(
wait 1.7
swipe 470 420 70 420 0.6
touch 0 began 470 420
touch 0 moved 455 420
touch 0 moved 440 421
touch 0 moved 425 421
touch 0 moved 410 422
screenshot 101-Game_78.png
touch 0 moved 395 422
touch 0 ended 395 422
wait 0.2
swipe 100 400 400 400 0.3
wait 0.3
)";

}  // namespace Game_78
