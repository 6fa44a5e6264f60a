#pragma once

#include <string_view>

namespace Plug {

// The toy's part of the demo tour, from its load to the press of the home button.
// Lift two of the hanging plugs toward the strip and let them swing on their cables.
inline constexpr std::string_view kTour = R"(
wait 1.5
down 194 428
move 230 470
move 280 530
move 330 590
move 380 640
wait 0.3
up 380 640
down 127 428
move 170 480
move 230 540
move 300 600
wait 0.25
screenshot 78-Plug.png
up 300 600
wait 1.0
)";

}  // namespace Plug
