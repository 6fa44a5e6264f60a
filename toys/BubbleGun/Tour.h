#pragma once

#include <string_view>

namespace BubbleGun {

// The toy's part of the demo tour, from its load to the press of the home button. The blaster
// held and tilted up as it blows, caught mid-stream, then the fish swapped in and blowing.
inline constexpr std::string_view kTour = R"(
wait 1.7
touch 0 began 180 515
wait 0.4
touch 0 moved 180 525
touch 0 moved 180 535
touch 0 moved 180 545
wait 1.2
screenshot 122-BubbleGun.png
touch 0 ended 180 545
wait 0.3
click ToyCanvas/Guns/Gun_Fish
wait 0.3
down 180 515
wait 0.8
up 180 515
wait 0.4
)";

}  // namespace BubbleGun
