#pragma once

#include <string_view>

namespace Game_63 {

// The toy's part of the demo tour, from its load to the press of the home button.
// Pop a few bubbles of the sheet.
inline constexpr std::string_view kTour = R"(
wait 1.7
touch 0 began 150 520
touch 0 ended 150 520
wait 0.2
touch 0 began 230 600
touch 0 ended 230 600
wait 0.2
touch 0 began 390 440
touch 0 ended 390 440
wait 0.2
touch 0 began 310 360
touch 0 ended 310 360
wait 0.6
screenshot 20-Game_63.png
)";

}  // namespace Game_63
