#pragma once

#include <string_view>

namespace Game_26 {

// The toy's part of the demo tour, from its load to the press of the home button: a few plates
// thrown at the wall, the picture as the last breaks against it.
inline constexpr std::string_view kTour = R"(
wait 1.2
tap 270 640
wait 0.6
tap 180 560
wait 0.6
tap 360 600
wait 0.6
tap 270 700
wait 0.42
screenshot 20-Game_26.png
wait 1.0
)";

}  // namespace Game_26
