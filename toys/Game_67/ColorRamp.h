#pragma once

#include <optional>
#include <vector>

#include "platform/math/Color.h"

namespace Game_67 {

// A colour drawn as three whole channel values, 0-255 each.
struct DrawnColor {
    int r = 0, g = 0, b = 0;
};

// The game's random stream's next colour.
DrawnColor DrawColor();

// Light-to-dark shades of one colour: the channel strictly above the other two steps down by
// v / 3 × 2 / `steps` per item, the others stay; every channel is then divided by 255. None when
// no channel is strictly the greatest (two share the top), so the caller keeps what it had.
std::optional<std::vector<tb::Color>> Ramp(DrawnColor drawn, int count, int steps);

// The drawn colour itself, on the 0-1 scale.
tb::Color ToColor(DrawnColor drawn);

}  // namespace Game_67
