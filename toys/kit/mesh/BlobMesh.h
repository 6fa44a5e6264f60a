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
    // Draws the vertices toward `front` (a unit direction), where the camera looks and faces are
    // painted: spacing there shrinks by (1 − frontDetail) and opposite it grows by
    // (1 + frontDetail), with no change half-way. 0.5 gives the front of a level finer at the
    // vertex count of this one. Clamped to 0..0.75.
    float frontDetail = 0.0f;
    tb::Vector3 front{0.0f, 0.0f, 1.0f};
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
