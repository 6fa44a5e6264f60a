#pragma once

#include <string_view>

namespace Game_66 {

// The toy's part of the demo tour, from its load to the press of the home button: the item
// glides under the knife and is cut; a whole stroke drops the first slice; the second stroke is
// pictured most of the way down, its slice curling away from the blade.
inline constexpr std::string_view kTour = R"(
wait 2.6
down 270 420
wait 2.0
up 270 420
wait 1.0
down 270 420
wait 1.35
screenshot 20-Game_66.png
wait 0.7
up 270 420
wait 0.8
)";

}  // namespace Game_66
