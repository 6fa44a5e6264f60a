#pragma once

#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace tb {

// Draws a sprite as a quad in the object's XY plane, facing -Z (towards a default camera), with
// the "Sprite" shader unless given another material. Transparent: sorted by sorting order, then
// back to front.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return extras_.color; }
    void SetColor(Color color) { extras_.color = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    Bounds GetBounds() const override;
    void CollectDraws(DrawSink& sink) override;
    void DumpFields(nlohmann::json& out) const override;

    // The unit quad (0..1 in x and y) every sprite draws.
    static const std::shared_ptr<Mesh>& QuadMesh();

private:
    Matrix4x4 SpriteMatrix() const;

    std::shared_ptr<Sprite> sprite_;
    bool flipX_ = false;
    bool flipY_ = false;
    DrawExtras extras_;
    Matrix4x4 matrix_;
};

}  // namespace tb
