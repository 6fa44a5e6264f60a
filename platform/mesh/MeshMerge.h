#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/mesh/Mesh.h"

namespace tb {

// One piece of a merged mesh: a mesh placed by a matrix (part space to merged space), optionally
// painted one colour, drawn by one of the merged mesh's submeshes.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 transform;
    // Multiplies the part's own vertex colours (white where it has none).
    std::optional<Color> color;
    // Which submesh (material) of the result draws the part; every submesh of the part goes there.
    int subMesh = 0;
};

// Bakes parts into one mesh, so a prop of twenty pieces is one draw per material. Normals and
// tangents are carried through the matrices (the inverse transpose for normals), a mirroring
// matrix reverses its part's winding, and arrays some parts lack are filled (UVs with zero,
// colours with white); normals a part lacks are computed from its triangles. Submeshes come out
// in ascending order, each holding its parts in the order given; indices the parts did not draw
// (past their vertices) are left out. A part without a mesh, or with a matrix that flattens it,
// is skipped with a log line.
std::shared_ptr<Mesh> MergeMeshes(std::span<const MeshPart> parts, std::string name = "Merged");

}  // namespace tb
