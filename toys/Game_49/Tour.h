#pragma once

#include <string_view>

namespace Game_49 {

// The toy's part of the demo tour, from its load to the press of the home button: two thumbs
// play the flippers, one side then the other, then both at once, while the ball runs.
inline constexpr std::string_view kTour = R"(
wait 1.6
touch 0 began 120 260
wait 0.25
touch 0 ended 120 260
wait 0.5
touch 1 began 420 260
wait 0.2
touch 1 ended 420 260
wait 0.6
touch 0 began 120 260; touch 1 began 420 260
wait 0.12
screenshot 49-Game_49.png
wait 0.3
touch 0 ended 120 260; touch 1 ended 420 260
wait 1.0
)";

}  // namespace Game_49
