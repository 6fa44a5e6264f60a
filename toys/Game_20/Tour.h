#pragma once

#include <string_view>

namespace Game_20 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Two fingers in the slime, then another colour.
inline constexpr std::string_view kTour = R"(
wait 1.7
touch 0 began 200 560
touch 1 began 350 470
wait 0.7
screenshot 60-Game_20.png
touch 1 ended 350 470
touch 0 ended 200 560
click ToyCanvas/Slimes/Slime_Lagoon
wait 0.4
)";

}  // namespace Game_20
