#pragma once

#include <string_view>

namespace Game_34 {

// The toy's part of the demo tour, from its load to the press of the home button: bulbs thrown
// in from both sides, the picture taken as they arc across, then a second of quick taps where
// every bulb passes a second after its throw, over the middle, and the picture of its glass
// flying apart.
inline constexpr std::string_view kTour = R"(
wait 4.2
screenshot Game_34.png
tap 270 590
wait 0.07
tap 270 590
wait 0.07
tap 270 590
wait 0.07
tap 270 590
wait 0.07
tap 270 590
wait 0.07
tap 270 590
wait 0.07
tap 270 590
wait 0.07
tap 270 590
wait 0.07
tap 270 590
wait 0.07
tap 270 590
wait 0.07
screenshot Game_34-smash.png
wait 0.5
)";

}  // namespace Game_34
