#pragma once

#include <string_view>

namespace Game_56 {

// The toy's part of the demo tour, from its load to the press of the home button: a finger swept
// across two rows of balloons, the picture taken while the bursts are still in the air.
inline constexpr std::string_view kTour = R"(
wait 1.7
swipe 60 330 480 330 0.5
swipe 480 520 60 520 0.5
wait 0.1
screenshot Game_56.png
wait 1.0
)";

}  // namespace Game_56
