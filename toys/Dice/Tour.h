#pragma once

#include <string_view>

namespace Dice {

// The toy's part of the demo tour, from its load to the press of the home button: three dice
// chosen and rolled, caught as they tumble, then read once they lie still; a shake rolls again.
inline constexpr std::string_view kTour = R"(
wait 1.6
tap 425 70
wait 0.3
tap 270 160
wait 0.42
screenshot Dice.png
wait 4.0
screenshot Dice-total.png
shake 0.3
wait 3.5
)";

}  // namespace Dice
