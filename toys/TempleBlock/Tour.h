#pragma once

#include <string_view>

namespace TempleBlock {

// The toy's part of the demo tour, from its load to the press of the home button: a swipe turns
// the block a little toward the right, then two strikes, the second caught as the mallet lands.
inline constexpr std::string_view kTour = R"(
wait 1.7
swipe 330 360 290 360 0.3
wait 0.4
tap 270 520
wait 0.8
tap 270 520
wait 0.25
screenshot 95-TempleBlock.png
wait 0.5
)";

}  // namespace TempleBlock
