#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/split/CapUvMapper.h"

namespace tb {

class Mesh;
struct HullPieces;

// The two representations a breakable object may ask for. They share one implementation, which
// keeps the shared points (vertices welded by position) that the legacy kind was defined by and
// the fast kind needs anyway to cut without cracks; a split gives the same pieces for both, and a
// piece keeps its parent's kind.
enum class HullKind { Fast = 0, Legacy = 1 };

// A mesh that can be cut by planes into closed, textured pieces, in the mesh's local space.
//
// A split divides every triangle the plane crosses and gives each side the part of the surface on
// it. The new points on a crossed edge are made once per edge (by welded position), so the two
// triangles either side of the edge, and the cap, meet there exactly: no cracks, no T-junctions.
// A vertex within a millionth of the hull's size of the plane counts as on it, and belongs to
// both sides; a face lying in the plane goes to the side it bounds (the side its back faces).
// With fillCut, each side is closed by a cap over the cut's outline: the outline's edges are
// joined into loops (several, with holes, for concave or hollow shapes), and each outer loop is
// triangulated in the plane together with the holes inside it, facing out of its side.
//
// Plain data: hulls are copied freely and may be split on any thread.
class Hull {
public:
    Hull() = default;
    // Takes the mesh's vertices, normals (made from the triangles when missing), tangents, UVs,
    // second UVs, colours and submeshes. Indices past the vertices are left out.
    static Hull FromMesh(const Mesh& mesh, HullKind kind = HullKind::Fast);

    // Nothing that can become a piece: consumed by a split, dropped by a split's size check, or
    // fewer than 3 vertices or 3 triangle indices.
    bool IsEmpty() const;
    // A new mesh with the hull's arrays and submeshes.
    std::shared_ptr<Mesh> MakeMesh(std::string name = "Piece") const;

    // Cuts the hull by the plane through `point` with `normal` (local space; a zero or unusable
    // normal is taken as +Y) into the part above the plane (the side the normal points to) and
    // the part below. This hull becomes empty. Size check, with la and lb the parts' extents
    // along the normal: both are empty when la + lb < 0.01; otherwise above is empty when
    // la / (la + lb) < 0.05, and, only if above passed, below is empty when lb / (la + lb) < 0.05.
    HullPieces Split(Vector3 point, Vector3 normal, bool fillCut, const CapUvMapper& mapper);

    HullKind Kind() const { return kind_; }
    int VertexCount() const { return static_cast<int>(positions_.size()); }
    int TriangleCount() const;
    // Distinct positions (the shared points).
    int PointCount() const { return static_cast<int>(pointPositions_.size()); }
    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }

    // Empties the hull (what a split does to the hull it cut).
    void Clear();

private:
    friend class HullSplitter;

    HullKind kind_ = HullKind::Fast;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    // Each optional array is empty or one entry per vertex.
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Color> colors_;
    std::vector<std::vector<uint32_t>> subMeshes_;
    // Per vertex, its shared point; per point, its position.
    std::vector<uint32_t> point_;
    std::vector<Vector3> pointPositions_;
};

// The two parts of a split: above the plane (the side its normal points to) and below it.
struct HullPieces {
    Hull above;
    Hull below;
};

}  // namespace tb
