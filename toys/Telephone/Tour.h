#pragma once

#include <string_view>

namespace Telephone {

// The toy's part of the demo tour, from its load to the press of the home button. A number typed
// on the keys (a key pressed again waits until it is back up), caught as the last key dips, then
// the handset lifted, slid toward the viewer and back, and set on its cradle, which clears the line.
inline constexpr std::string_view kTour = R"(
wait 1.6
tap 345 456
wait 0.55
tap 345 456
wait 0.55
tap 345 456
wait 0.3
tap 346 332
wait 0.3
tap 266 514
wait 0.3
tap 431 394
wait 0.3
tap 345 512
wait 0.12
screenshot Telephone.png
wait 0.6
touch 0 began 170 604
wait 0.25
touch 0 moved 170 572
touch 0 moved 170 532
touch 0 moved 170 492
wait 0.2
screenshot Telephone-lifted.png
touch 0 moved 170 532
touch 0 moved 170 572
touch 0 moved 170 604
touch 0 ended 170 604
wait 0.5
)";

}  // namespace Telephone
