#pragma once

#include <string_view>

namespace Game_39 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Start the S-curve and both rows with three taps on their first dominoes and catch them falling.
inline constexpr std::string_view kTour = R"(
wait 1.5
tap 270 245
wait 0.4
tap 448 511
wait 0.4
tap 46 284
wait 1.1
screenshot 87-Game_39.png
wait 2.5
)";

}  // namespace Game_39
