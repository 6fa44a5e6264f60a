#pragma once

#include <memory>

namespace tb {
class Mesh;
}

namespace toykit {

// The measures of one pop-it bubble in its own units. The bubble bulges along +z out of a sheet
// whose front face is at frontZ and back face at backZ; its dome is mirrored through the sheet's
// middle plane when it is pushed, so a pushed bubble stands out of the back face the same way.
struct PopBubbleShape {
    float radius = 1.6f;  // of the dome's base
    float lip = 0.12f;    // flat ring between the dome and the edge of the sheet's hole
    float height = 1.0f;  // of the dome above the front face
    // Above 2 the dome's sides are steeper and its top flatter than an ellipse's, like silicone.
    float squareness = 2.4f;
    float frontZ = -0.6f;
    float backZ = -1.2f;
    int segments = 24;  // around; the sheet's holes use the same count and phase
    int rings = 5;      // from the base to the top

    float HoleRadius() const { return radius + lip; }
};

// One bubble, welded so that recalculating its normals keeps it smooth (no seam, shared rings):
// the lip and the dome, which deform, and the wall of the sheet's hole from the back face to the
// front face, which never moves. Every vertex of the lip and the wall lies at or below frontZ, every
// dome vertex but its base ring above it. Draw it with culling off: from behind, the viewer sees
// the underside of the same surface. It has no UVs: it is plain silicone, and without them the
// tangents a deforming toy is asked to recalculate every frame cost nothing.
std::shared_ptr<tb::Mesh> PopBubbleMesh(const PopBubbleShape& shape = {});

}  // namespace toykit
