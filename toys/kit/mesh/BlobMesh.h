#pragma once

#include <functional>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

namespace toykit {

// A soft solid grown from a dense, evenly tessellated sphere (a subdivided icosahedron): each
// direction of the unit sphere is sent to a point of the surface, so round toys (a cat, a peach,
// a puffy star, a slab of slime) come out closed, smooth and welded, with no seams for a
// deforming mesh to crease along. Colours and UVs are painted per vertex from the direction and
// the point, so faces and blushes ride on the surface as it deforms.
struct BlobShape {
    // 10 · 4^s + 2 vertices: 5 gives 10,242, 6 gives 40,962. Clamped to 0..7.
    int subdivisions = 5;
    // Where the surface point of the unit direction `dir` lies; empty: on the unit sphere. It must
    // not fold the surface over itself.
    std::function<tb::Vector3(tb::Vector3 dir)> surface;
    // Vertex colours; empty: none.
    std::function<tb::Color(tb::Vector3 dir, tb::Vector3 point)> paint;
    // UVs; empty: none.
    std::function<tb::Vector2(tb::Vector3 dir, tb::Vector3 point)> uv;
};

std::shared_ptr<tb::Mesh> BlobMesh(const BlobShape& shape);

}  // namespace toykit
