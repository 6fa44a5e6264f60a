#pragma once

#include <string_view>

namespace Game_65 {

// The toy's part of the demo tour, from its load to the press of the home button: the object
// picked from its pedestal, carried over the mouth and dropped in; the picture as its pieces
// tumble into the bin.
inline constexpr std::string_view kTour = R"(
wait 1.5
down 416 277
wait 0.4
move 410 280
move 400 284
move 392 288
up 392 288
wait 1.3
screenshot 20-Game_65.png
wait 1.5
)";

}  // namespace Game_65
