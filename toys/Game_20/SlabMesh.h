#pragma once

#include <memory>

#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

namespace Game_20 {

// A rounded slab: flat on top and below, a round rim in section and round corners in plan.
struct SlabShape {
    tb::Vector3 half{1.05f, 0.20f, 0.80f};
    // Of the rim in section; at most half.y.
    float edgeRadius = 0.18f;
    // Of the plan's corners, beyond the rim.
    float cornerRadius = 0.22f;
    // Between neighbouring vertices across the flat faces.
    float spacing = 0.03f;
};

// Welded and evenly dense across the top, where fingers dent it: a regular lattice over the faces
// of the slab's box, each lattice point sent to the nearest point of the rounded surface, so no
// region of the top is left with a few long triangles and no rows crowd together. Triangles are
// wound outwards; UVs lay the texture flat across the top.
std::shared_ptr<tb::Mesh> MakeSlabMesh(const SlabShape& shape);

}  // namespace Game_20
