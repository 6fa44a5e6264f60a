#pragma once

#include <string_view>

namespace Game_Piano {

// The toy's part of the demo tour: a few notes on the upper row, then a finger gliding along the
// lower one, caught halfway with a second finger holding a key of the upper row.
inline constexpr std::string_view kTour = R"(
wait 0.8
tap 80 560
wait 0.3
tap 205 560
wait 0.3
touch 0 began 40 260
touch 0 moved 100 262
touch 0 moved 160 264
touch 0 moved 220 266
touch 0 moved 305 268
touch 3 began 140 540
wait 0.1
screenshot Game_Piano.png
touch 3 ended 140 540
touch 0 moved 400 270
touch 0 ended 400 270
wait 0.6
)";

}  // namespace Game_Piano
