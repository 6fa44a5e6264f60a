#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"

namespace tb::detail {

// The faces that close one side of a cut, over the outline's points.
struct CapFaces {
    // Per cap vertex, the outline point it stands on (a point shared by two loops that touch
    // appears once per loop).
    std::vector<uint32_t> corners;
    // Indices into `corners`, counter-clockwise in the plane.
    std::vector<uint32_t> triangles;
};

// Closes an outline given as directed edges between points (positions in the plane's 2D frame),
// oriented with the cap on their left: counter-clockwise round outer loops, clockwise round
// holes. Edges are joined into loops (at a point where several leave, the one turning furthest
// left, which keeps loops that touch apart); chains that do not close and loops with no area are
// left out. Each outer loop is triangulated with the holes inside it.
CapFaces FillCap(std::span<const std::pair<uint32_t, uint32_t>> edges, std::span<const Vector2> points);

}  // namespace tb::detail
