#pragma once

#include <span>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace tb {

// How a split textures the cap faces it closes a cut with: the texture coordinates and tangents
// of the cap's points, and the colour and submesh of its triangles. A plain value, so a split may
// run on a worker with a copy of it.
struct CapUvMapper {
    enum class Kind {
        // Planar projection in world space: the texture lies still in the world and the cut shows
        // the part of it where the cut was made, at `scale` texture units per world unit.
        WorldPlanar,
        // The cap's outline is fitted (keeping its proportions, centred) into `target`, a region
        // of the texture: the crumb of a loaf, the inside of a plate.
        TargetRegion,
    };

    Kind kind = Kind::WorldPlanar;
    // WorldPlanar: the hull's local space to world space when the cut is made, and the mapping.
    Matrix4x4 localToWorld = Matrix4x4::identity();
    float scale = 1.0f;
    Vector2 offset = Vector2::zero();
    // TargetRegion: where the cap goes in the texture.
    Rect target = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    // Vertex colour of the caps (multiplies the material's colour like the mesh's own colours).
    Color capColor = Color::white();
    // The submesh (material) the caps are drawn with; below 0 the hull's last one.
    int subMesh = -1;

    // Fills uv and tangents (local space, w the handedness) for the points of one cap, which lie
    // in the plane through them with outward normal `normal` (local space, unit length).
    void Map(std::span<const Vector3> points, Vector3 normal, std::span<Vector2> uv,
             std::span<Vector4> tangents) const;
};

}  // namespace tb
