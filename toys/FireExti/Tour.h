#pragma once

#include <string_view>

namespace FireExti {

// The toy's part of the demo tour, from its load to the press of the home button: the horn held
// on and swept across the wall, the picture taken while the mist is on the fires.
inline constexpr std::string_view kTour = R"(
wait 1.7
down 270 420
frames 30
move 310 440
frames 20
move 350 460
frames 20
move 390 480
wait 0.8
screenshot FireExti.png
up 390 480
wait 1.0
)";

}  // namespace FireExti
