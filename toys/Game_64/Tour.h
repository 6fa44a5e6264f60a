#pragma once

#include <string_view>

namespace Game_64 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Press a few buttons of the board.
inline constexpr std::string_view kTour = R"(
wait 1.7
touch 0 began 150 600
touch 0 ended 150 600
wait 0.2
touch 0 began 270 560
touch 0 ended 270 560
wait 0.2
touch 0 began 390 600
touch 0 ended 390 600
wait 0.6
screenshot 30-Game_64.png
)";

}  // namespace Game_64
