#pragma once

#include <string_view>

namespace Game_27 {

// The toy's part of the demo tour, from its load to the press of the home button: the tile left
// of the gap flicked into it, knocking on the frame, then the one above where it was flicked down
// into its place.
inline constexpr std::string_view kTour = R"(
wait 1.6
swipe 326 333 446 333 0.07
wait 1.2
swipe 330 446 330 320 0.07
wait 0.15
screenshot Game_27.png
wait 1.5
)";

// The flat board's part: a tile dragged into the gap and another pulled across, caught mid-drag.
inline constexpr std::string_view kFlatTour = R"(
wait 1.6
swipe 326 335 437 335 0.4
wait 0.3
touch 0 began 214 558
touch 0 moved 230 540
touch 0 moved 250 515
touch 0 moved 270 490
wait 0.1
screenshot Game_27_Flat.png
touch 0 ended 270 490
wait 0.6
)";

}  // namespace Game_27
