#pragma once

#include <string_view>

namespace Game_50 {

// The toy's part of the demo tour, from its load to the press of the home button: the teeth are
// pressed from the left, the first caught half sunk with the mouth still open (whichever is sore,
// nothing bites before the tooth is down), then the rest, 0.5 s apart, until the jaw has bitten
// or the game is used up.
inline constexpr std::string_view kTour = R"(
wait 1.7
tap 109 356
wait 0.15
screenshot 98-Game_50.png
wait 0.35
tap 172 307
wait 0.5
tap 270 288
wait 0.5
tap 368 307
wait 0.5
tap 431 356
wait 0.6
screenshot 98-Game_50-end.png
wait 0.5
)";

}  // namespace Game_50
