#pragma once

#include <string_view>

namespace Game_38 {

// The toy's part of the demo tour, from its load to the press of the home button. Two cards,
// then two more, caught as the fourth has turned up.
inline constexpr std::string_view kTour = R"(
wait 1.6
tap 150 663
wait 0.4
tap 388 516
wait 0.7
tap 270 369
wait 0.4
tap 150 516
wait 0.16
screenshot Game_38.png
wait 1.0
)";

}  // namespace Game_38
