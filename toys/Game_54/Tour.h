#pragma once

#include <string_view>

namespace Game_54 {

// The toy's part of the demo tour, from its load to the press of the home button: two strokes
// that blow the balloon up to 0.39, a third caught as it swells big, and its burst.
inline constexpr std::string_view kTour = R"(
wait 1.7
tap 270 300
wait 1.1
tap 270 300
wait 1.1
tap 270 300
wait 0.75
screenshot 96-Game_54.png
wait 0.3
screenshot 96-Game_54-burst.png
wait 1.0
)";

}  // namespace Game_54
