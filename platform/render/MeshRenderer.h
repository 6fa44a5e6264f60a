#pragma once

#include "platform/engine/Ref.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace tb {

// Draws the object's MeshFilter mesh, submesh i with material i (the last material repeats when
// there are more submeshes than materials).
class MeshRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    void CollectDraws(DrawSink& sink) override;
    void DumpFields(nlohmann::json& out) const override;

private:
    MeshFilter* Filter() const;

    mutable Ref<MeshFilter> filter_;
    mutable Bounds worldBounds_;
    mutable uint32_t boundsTransformVersion_ = 0;
    mutable uint32_t boundsMeshVersion_ = 0;
    mutable const Mesh* boundsMesh_ = nullptr;
};

// The world-space box around a local box under a matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

}  // namespace tb
