/*
 * Turns the object's MeshFilter mesh into a world-space box and one draw per submesh. GetBounds
 * and CollectDraws both reach the mesh through Filter, which caches the component, and GetBounds
 * reuses its last box until the mesh or the transform changes.
 */
#include "platform/render/MeshRenderer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"

namespace tb {

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 c = m.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    Vector3 ext;
    for (int row = 0; row < 3; ++row) {
        // Absolute values let each local axis only widen the box, so it encloses the rotated one:
        // extents (1, 1, 1) turned 45 degrees about Z give about (1.41, 1.41, 1).
        ext[row] = std::fabs(m(row, 0)) * e.x + std::fabs(m(row, 1)) * e.y + std::fabs(m(row, 2)) * e.z;
    }
    Bounds b;
    b.center = c;
    b.extents = ext;
    return b;
}

MeshFilter* MeshRenderer::Filter() const {
    if (MeshFilter* f = filter_.Get()) return f;
    filter_ = GetComponent<MeshFilter>();
    return filter_.Get();
}

Bounds MeshRenderer::GetBounds() const {
    MeshFilter* f = Filter();
    const Mesh* mesh = f ? f->SharedMesh().get() : nullptr;
    const Transform& t = GetTransform();
    if (!mesh) return Bounds(t.Position(), Vector3::zero());
    // The pointer is compared too, because two different meshes can carry the same version number.
    if (mesh != boundsMesh_ || mesh->Version() != boundsMeshVersion_ ||
        t.Version() != boundsTransformVersion_) {
        worldBounds_ = TransformBounds(mesh->GetBounds(), t.LocalToWorldMatrix());
        boundsMesh_ = mesh;
        boundsMeshVersion_ = mesh->Version();
        boundsTransformVersion_ = t.Version();
    }
    return worldBounds_;
}

void MeshRenderer::CollectDraws(DrawSink& sink) {
    MeshFilter* f = Filter();
    const Mesh* mesh = f ? f->SharedMesh().get() : nullptr;
    const auto& materials = SharedMaterials();
    if (!mesh || materials.empty()) return;
    const Matrix4x4* m = &GetTransform().LocalToWorldMatrix();
    const int subs = mesh->SubMeshCount();
    for (int i = 0; i < subs; ++i) {
        // With 2 materials and 4 submeshes the indices run 0, 1, 1, 1. The empty check above keeps
        // the upper limit from becoming -1.
        const Material* mat =
            materials[static_cast<size_t>(std::min<int>(i, static_cast<int>(materials.size()) - 1))].get();
        if (mat) sink.Add(mesh, i, mat, m, nullptr, SortingOrder());
    }
}

void MeshRenderer::DumpFields(nlohmann::json& out) const {
    out["enabled"] = Enabled();
    out["material"] = SharedMaterial() ? SharedMaterial()->Name() : "";
}

}  // namespace tb
