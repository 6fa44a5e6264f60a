#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/NormalSolver.h"

namespace tb {

// The arrays of a mesh, as bits of its dirty mask.
enum class MeshArray : uint32_t {
    Vertices = 1u << 0,
    Normals = 1u << 1,
    Tangents = 1u << 2,
    UV = 1u << 3,
    UV2 = 1u << 4,
    Colors = 1u << 5,
    Triangles = 1u << 6,
    All = (1u << 7) - 1,
};

// A range of the triangle list drawn with its own material (renderer material i draws submesh i).
struct SubMeshDescriptor {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

// Whatever a graphics device keeps for a mesh (buffers). The renderer owns the subclass; a mesh
// only carries it so that the GPU copy lives and dies with the mesh.
class MeshGpuData {
public:
    virtual ~MeshGpuData() = default;
};

// Triangle geometry shared by value: renderers hold std::shared_ptr<Mesh>, so a mesh lives as long
// as anything draws it. Triangles are wound clockwise seen from the front (the left-handed world's
// convention), and normals point to the front.
//
// Every change marks its array dirty; the renderer re-uploads only the dirty arrays and clears the
// mask. Edit*() hands out the array to change in place and marks it dirty at once, so fetch it
// again after drawing rather than keeping the reference across frames.
class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create(std::string name = "Mesh") {
        return std::make_shared<Mesh>(std::move(name));
    }
    // A deep copy of the arrays, submeshes and flags, without the GPU copy.
    std::shared_ptr<Mesh> Clone() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Grows with every mesh made (a clone included); see NextCreationOrder.
    uint64_t CreationOrder() const { return creationOrder_; }

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    // Recalculated first when RecalculateNormalsBeforeDraw asked for it.
    const std::vector<Vector3>& Normals() const {
        UpdateNormals();
        return normals_;
    }
    // xyz is the tangent, w the handedness: bitangent = Cross(normal, tangent.xyz) · w.
    const std::vector<Vector4>& Tangents() const { return tangents_; }
    const std::vector<Vector2>& UV() const { return uv_; }
    const std::vector<Vector2>& UV2() const { return uv2_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<uint32_t>& Triangles() const { return triangles_; }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    // True when every index names a vertex; renderers skip meshes where one does not.
    bool IndicesInRange() const;

    // Setting the vertices also recalculates the bounds. Arrays other than vertices and triangles
    // are optional: empty, or one entry per vertex (a mismatched array is ignored when drawing).
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetTangents(std::vector<Vector4> tangents);
    void SetUV(std::vector<Vector2> uv);
    void SetUV2(std::vector<Vector2> uv2);
    void SetColors(std::vector<Color> colors);
    // One submesh covering every triangle. Indices at or past the vertex count are not drawn.
    void SetTriangles(std::vector<uint32_t> triangles);
    // Several submeshes over one index list.
    void SetTriangles(std::vector<uint32_t> triangles, std::vector<SubMeshDescriptor> subMeshes);

    std::vector<Vector3>& EditVertices();
    std::vector<Vector3>& EditNormals();
    std::vector<Vector4>& EditTangents();
    std::vector<Vector2>& EditUV();
    std::vector<Vector2>& EditUV2();
    std::vector<Color>& EditColors();
    std::vector<uint32_t>& EditTriangles();

    // Empty when the whole triangle list is one submesh.
    int SubMeshCount() const { return subMeshes_.empty() ? 1 : static_cast<int>(subMeshes_.size()); }
    SubMeshDescriptor GetSubMesh(int index) const;

    // Smooth, area-weighted normals: each vertex gets the sum of its triangles' unnormalised face
    // normals. Vertices that are split (UV seams, hard edges) stay split, unless welded below.
    // A dynamic mesh of many vertices keeps its triangles around each vertex and solves over the
    // job system (NormalSolver); the normals are the same bits either way.
    void RecalculateNormals();
    // The same, done once before the mesh is next drawn or its normals read: a shape that several
    // writers change in a frame (a spring, then a deformation layer) pays for one pass.
    void RecalculateNormalsBeforeDraw();
    // Runs a recalculation RecalculateNormalsBeforeDraw asked for; the renderer calls it for every
    // mesh it is about to draw.
    void UpdateNormals() const {
        if (normalsStale_) const_cast<Mesh*>(this)->RecalculateNormals();
    }
    // Groups of vertices that are one point of the surface (a UV seam's copies, a pole's): every
    // recalculation gives each group the average of its members' normals, so a dent shows no
    // crease along a seam. Indices past the vertices are ignored.
    void SetNormalWelds(const std::vector<std::vector<uint32_t>>& groups);
    // Per-vertex tangents from the UVs, orthogonalised against the normals.
    void RecalculateTangents();
    void RecalculateBounds();
    // Local-space box around the vertices; brought up to date after EditVertices on the next read.
    const Bounds& GetBounds() const;
    void SetBounds(const Bounds& bounds);

    // A hint that the mesh changes often (deformers, particles): its buffers are streamed.
    void MarkDynamic() { dynamic_ = true; }
    bool IsDynamic() const { return dynamic_; }

    // Removes every array and submesh.
    void Clear();

    uint32_t DirtyMask() const { return dirty_; }
    bool IsDirty(MeshArray array) const { return (dirty_ & static_cast<uint32_t>(array)) != 0; }
    // The renderer calls this once it holds an up-to-date copy.
    void ClearDirty() const { dirty_ = 0; }
    // Increases with every change of any array: renderers cache world bounds against it.
    uint32_t Version() const { return version_; }

    MeshGpuData* GpuData() const { return gpu_.get(); }
    void SetGpuData(std::unique_ptr<MeshGpuData> data) const { gpu_ = std::move(data); }

private:
    void Touch(MeshArray array) {
        dirty_ |= static_cast<uint32_t>(array);
        ++version_;
        if (array == MeshArray::Vertices) boundsStale_ = true;
        if (array == MeshArray::Triangles) ++trianglesVersion_;
    }
    void WeldNormals();

    uint64_t creationOrder_;
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Color> colors_;
    std::vector<uint32_t> triangles_;
    std::vector<SubMeshDescriptor> subMeshes_;
    mutable Bounds bounds_;
    mutable bool boundsStale_ = false;
    bool dynamic_ = false;
    mutable uint32_t dirty_ = static_cast<uint32_t>(MeshArray::All);
    uint32_t version_ = 1;
    mutable std::unique_ptr<MeshGpuData> gpu_;
    // The triangles' own count of changes, and what the range check last saw.
    uint32_t trianglesVersion_ = 1;
    mutable uint32_t rangeCheckedTriangles_ = 0;
    mutable size_t rangeCheckedVertices_ = 0;
    mutable bool indicesInRange_ = true;
    bool normalsStale_ = false;
    // Welded vertex groups: group g is weldVertices_[weldStarts_[g] .. weldStarts_[g + 1]).
    std::vector<uint32_t> weldStarts_;
    std::vector<uint32_t> weldVertices_;
    std::unique_ptr<NormalSolver> normalSolver_;
};

}  // namespace tb
