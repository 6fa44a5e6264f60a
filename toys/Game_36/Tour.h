#pragma once

#include <string_view>

namespace Game_36 {

// The toy's part of the demo tour, from its load to the press of the home button. Three clicks,
// caught clicked out with the count at 2.
inline constexpr std::string_view kTour = R"(
wait 1.7
tap 300 420
wait 0.5
tap 300 420
wait 0.5
tap 300 420
wait 0.4
screenshot 93-Game_36.png
wait 0.3
)";

}  // namespace Game_36
