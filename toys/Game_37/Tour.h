#pragma once

#include <string_view>

namespace Game_37 {

// The toy's part of the demo tour, from its load to the press of the home button. Watched through
// a breath in, caught as the disc nears its fullest.
inline constexpr std::string_view kTour = R"(
wait 1.7
wait 1.2
screenshot 90-Game_37.png
wait 2.0
)";

}  // namespace Game_37
