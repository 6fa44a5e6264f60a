#pragma once

#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

namespace tb {

// A rectangle of a texture with a pivot, shown at `pixelsPerUnit` texture pixels per world unit.
// Shared by value (std::shared_ptr), like textures.
class Sprite {
public:
    // rect in texture pixels (bottom-left origin); pivot normalised in the rect ((0.5, 0.5) centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // The whole texture, centred.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    Rect GetRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // (uMin, vMin, uMax, vMax) in the texture.
    Vector4 UvRect() const;

    std::string name;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace tb
