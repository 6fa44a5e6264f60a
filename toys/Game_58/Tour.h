#pragma once

#include <string_view>

namespace Game_58 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Roll a finger over the stress ball, the beads bulge through the net.
inline constexpr std::string_view kTour = R"(
wait 1.7
touch 0 began 250 560
touch 0 moved 262 556
touch 0 moved 274 552
touch 0 moved 286 548
wait 0.5
screenshot 50-Game_58.png
touch 0 ended 286 548
)";

}  // namespace Game_58
