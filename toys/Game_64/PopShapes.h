#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Game_64 {

// One pop-it shape in bubble units (toykit::PopBubbleShape): its outline, its bubbles' centres,
// each bubble's colour, and the plate's colour.
struct PopShape {
    std::string name;
    std::vector<tb::Vector2> outline;
    std::vector<tb::Vector2> bubbles;
    std::vector<tb::Color> colors;  // one per bubble
    // Each bubble's rank from the middle outward (0 innermost), for tuned pops.
    std::vector<int> rings;
    tb::Color plate;
};

// The board's shapes, in the order of their buttons: heart, star, circle and octopus.
const std::vector<PopShape>& PopShapes();

}  // namespace Game_64
