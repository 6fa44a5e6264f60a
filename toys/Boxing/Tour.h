#pragma once

#include <string_view>

namespace Boxing {

// The toy's part of the demo tour, from its load to the press of the home button: a jab to the
// upper left and one to the lower right, the picture taken as the second lands.
inline constexpr std::string_view kTour = R"(
wait 1.7
tap 190 720
wait 0.6
tap 350 560
wait 0.05
screenshot Boxing.png
wait 1.0
)";

}  // namespace Boxing
