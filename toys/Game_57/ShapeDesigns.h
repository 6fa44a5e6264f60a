#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace Game_57 {

// A pop-it shape in bubble units (toykit::PopBubbleShape): its outline, its bubbles' centres row
// by row from the top, and how many bubbles each row holds (the colour runs follow the rows).
struct ShapeDesign {
    std::string name;
    std::vector<tb::Vector2> outline;
    std::vector<tb::Vector2> bubbles;
    std::vector<int> rowLengths;
};

// The toy's shapes in the order of their buttons: star, heart, dinosaur and octopus. Worked out
// once per process.
const std::vector<ShapeDesign>& ShapeDesigns();
const ShapeDesign* FindShapeDesign(const std::string& name);

}  // namespace Game_57
