#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {

// How a line turns a corner. Miter meets the two edges at a point while that point stays within
// `miterLimit` half widths of the corner and falls back to a bevel beyond it; Round fills the
// outside of every corner with an arc; Bevel cuts it straight.
enum class LineJoin { Miter, Bevel, Round };

struct LineShape {
    LineJoin join = LineJoin::Miter;
    // The longest miter, in half widths: 2 keeps a miter for turns up to 120 degrees.
    float miterLimit = 2.0f;
    // Half discs on both ends instead of square cuts.
    bool roundCaps = false;
    // The last point joins the first; the texture coordinate there is `closingU`.
    bool loop = false;
    float closingU = 1.0f;
};

// One point of a line: where it is, the direction the ribbon faces (towards the viewer), its
// full width there, its colour and its texture coordinate along the line.
struct LinePoint {
    Vector3 position;
    Vector3 facing{0, 0, -1};
    float width = 0.1f;
    Color color = Color::white();
    float u = 0;
};

struct LineMeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;  // u along the line, v 0 on one edge and 1 on the other
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;
    void Clear();
};

// Builds a flat ribbon through the points. Corners never fold: where the inside of a sharp turn
// would reach past the end of the shorter segment, the two segments end square at the corner and
// the outside is filled around it, so every triangle keeps the winding of the ribbon. Points that
// coincide with their neighbour are skipped; fewer than two distinct points draw nothing. Every
// triangle winds clockwise as seen from the side the points face.
void BuildLineMesh(std::span<const LinePoint> points, const LineShape& shape, LineMeshData& out);

}  // namespace tb
