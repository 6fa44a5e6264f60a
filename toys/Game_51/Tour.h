#pragma once

#include <string_view>

namespace Game_51 {

// The toy's part of the demo tour: two bars struck, a glissando up the rainbow caught with its
// sparks, then the pastel xylophone slid in and struck.
inline constexpr std::string_view kTour = R"(
wait 1.0
tap 270 250
wait 0.3
tap 300 420
wait 0.3
down 250 230
move 255 330
move 260 430
move 265 530
move 270 630
screenshot Game_51.png
up 270 630
wait 0.4
click ToyCanvas/Tray/Swap_Pastel/Color
wait 0.8
tap 270 430
wait 0.2
screenshot Game_51-pastel.png
wait 0.6
)";

}  // namespace Game_51
