/*
 * Builds a card by extruding a rounded rectangle into a bevelled slab.
 */
#include "toys/kit/mesh/CardMesh.h"

#include <algorithm>

#include "platform/mesh/Extrude.h"
#include "platform/mesh/ProceduralMesh.h"
#include "toys/kit/mesh/Outline2D.h"

namespace toykit {

std::shared_ptr<tb::Mesh> CardMesh(tb::Vector2 size, float thickness, float cornerRadius) {
    tb::ExtrudeOptions o;
    o.depth = thickness;
    o.bevelRadius = thickness * 0.4f;
    o.bevelSegments = 3;
    o.separateFaces = true;
    o.fitFaceUvs = true;
    // Opposite corners would overlap beyond half the shorter side: a 2 by 3 card caps the radius
    // at 1.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(size.x, size.y) * 0.5f);
    // The floor keeps the point spacing above zero when the corners are square.
    return tb::ProceduralMesh::Extrude(
        Outline2D::RoundedRect(size * 0.5f, radius, std::max(radius * 0.25f, 0.01f)), {}, o);
}

}  // namespace toykit
