#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector2.h"

namespace tb {
class Mesh;
}

namespace toykit {

// A flat silicone plate with round holes, in the units of the bubbles that fill the holes
// (PopBubbleShape): front face at frontZ facing +z, back face at backZ, and a half-round edge
// between them along the outline. The holes' polygons have the bubbles' segment count and phase,
// so each bubble's lip meets the plate edge to edge; the holes' walls belong to the bubbles.
struct PopPlateShape {
    std::vector<tb::Vector2> outline;  // a loop (Outline2D), points about `spacing` apart
    std::vector<tb::Vector2> holes;    // centres; each hole lies inside the outline
    float holeRadius = 1.72f;
    int holeSegments = 32;
    float frontZ = -0.6f;
    float backZ = -1.2f;
    int edgeSegments = 8;
};

std::shared_ptr<tb::Mesh> PopPlateMesh(const PopPlateShape& shape);

}  // namespace toykit
