#pragma once

#include <string_view>

namespace FireExti {

// The toy's part of the demo tour, from its load to the press of the home button: a finger
// held on the screen sprays and drags the nozzle slowly from side to side and down, the picture
// taken while the mist hits the fires.
inline constexpr std::string_view kTour = R"(
wait 1.7
touch 0 began 270 500
wait 0.3
touch 0 moved 120 400
wait 0.8
touch 0 moved 420 300
wait 0.8
screenshot FireExti.png
touch 0 moved 270 200
wait 0.8
touch 0 ended 270 200
wait 0.5
)";

}  // namespace FireExti
