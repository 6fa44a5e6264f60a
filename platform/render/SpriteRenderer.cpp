/*
 * Draws a sprite by stretching one shared unit quad with a matrix instead of building a mesh per
 * sprite. Size, pivot and flips go into that matrix, while the texture, its rectangle and the
 * colour travel in the draw extras, so sprites can share one material. Bounds come from the same
 * matrix and so match what is drawn.
 */
#include "platform/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace tb {

namespace {
const std::shared_ptr<Material>& DefaultSpriteMaterial() {
    static const std::shared_ptr<Material> m = Material::Create("Sprite");
    return m;
}
}  // namespace

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(DefaultSpriteMaterial());
}

const std::shared_ptr<Mesh>& SpriteRenderer::QuadMesh() {
    static const std::shared_ptr<Mesh> quad = [] {
        auto m = Mesh::Create("SpriteQuad");
        m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
        m->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        m->SetTriangles({0, 1, 2, 0, 2, 3});
        return m;
    }();
    return quad;
}

Matrix4x4 SpriteRenderer::SpriteMatrix() const {
    const Vector2 size = sprite_ ? sprite_->Size() : Vector2(1, 1);
    const Vector2 pivot = sprite_ ? sprite_->Pivot() : Vector2(0.5f, 0.5f);
    // Flipping mirrors about the pivot, so a flipped sprite stays where it stood.
    const float sx = flipX_ ? -1.0f : 1.0f, sy = flipY_ ? -1.0f : 1.0f;
    // Applied right to left: scale the unit quad to size, move the pivot to the origin, then
    // mirror. With size (2, 1), pivot (0.5, 0) and flipX, corner (1, 1) goes to (2, 1), then (1,
    // 1), then (-1, 1).
    const Matrix4x4 local = Matrix4x4::Scale({sx, sy, 1}) *
                            Matrix4x4::Translate({-pivot.x * size.x, -pivot.y * size.y, 0}) *
                            Matrix4x4::Scale({size.x, size.y, 1});
    return GetTransform().LocalToWorldMatrix() * local;
}

Bounds SpriteRenderer::GetBounds() const {
    return TransformBounds(QuadMesh()->GetBounds(), SpriteMatrix());
}

void SpriteRenderer::CollectDraws(DrawSink& sink) {
    const Material* mat = SharedMaterial().get();
    if (!sprite_ || !mat) return;
    // The sink is handed the addresses of matrix_ and extras_, so they are members and not locals
    // that would die on return.
    matrix_ = SpriteMatrix();
    extras_.uvRect = sprite_->UvRect();
    extras_.mainTexture = sprite_->GetTexture().get();
    sink.Add(QuadMesh().get(), 0, mat, &matrix_, &extras_, SortingOrder());
}

void SpriteRenderer::DumpFields(nlohmann::json& out) const {
    out["sprite"] = sprite_ ? sprite_->name : "";
    out["color"] = extras_.color.ToHex();
    out["sortingOrder"] = SortingOrder();
}

}  // namespace tb
