#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Vector2.h"

namespace tb {

// Triangulates a simple polygon with holes by ear clipping: loops[0] is the outline, the others
// are holes inside it, each a loop of points in either orientation (the last joining the first).
// Indices count through the loops' points in order (loop 0's first, then loop 1's …) and every
// triangle is counter-clockwise in the plane (x right, y up). Every point is used, collinear ones
// included, so the triangles meet anything built on the same boundary edge to edge. Holes are
// joined to the outline by bridges first; among the ears the best-shaped one is cut each time,
// which keeps slivers out of the fan-like results plain ear clipping gives.
//
// Crossing or touching loops are not checked here (callers that take outside data do); on such
// input the result covers the region as well as it can and logs once.
std::vector<uint32_t> TriangulatePolygon(std::span<const std::vector<Vector2>> loops);

// Twice the signed area of a loop, positive when counter-clockwise.
double SignedArea2(std::span<const Vector2> loop);

}  // namespace tb
