#pragma once

#include <string_view>

namespace TFan {

// The toy's part of the demo tour, from its load to the press of the home button. Switched on,
// spinning up, the head turned toward a finger held on the left, caught mid-spin; then off.
inline constexpr std::string_view kTour = R"(
wait 1.7
down 213 335
wait 0.2
up 213 335
wait 2.5
down 60 480
wait 0.8
screenshot 91-TFan.png
up 60 480
wait 0.6
down 310 332
wait 0.2
up 310 332
wait 0.5
)";

}  // namespace TFan
