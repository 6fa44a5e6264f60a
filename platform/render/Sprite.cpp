/*
 * Describes a rectangle of a texture by its pixels, pivot and scale, and turns it into the texture
 * coordinates a quad samples.
 */
#include "platform/render/Sprite.h"

namespace tb {

// A scale of zero or less falls back to 100, which keeps the divisions in Size() finite.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect.Normalized()),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // The size is read before the texture is moved from; without a texture the rectangle is 1 by
    // 1.
    const Rect r =
        texture ? Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                : Rect(0, 0, 1, 1);
    return Create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

// Pixels 32 to 64 across a 128 wide texture give u from 0.25 to 0.5. Without a texture the full
// range is returned.
Vector4 Sprite::UvRect() const {
    if (!texture_) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    return {rect_.XMin() / w, rect_.YMin() / h, rect_.XMax() / w, rect_.YMax() / h};
}

}  // namespace tb
