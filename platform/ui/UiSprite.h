#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/ui/Bitmap.h"

namespace tb {

// One rasterisation of a sprite: the bitmap, the part of it to use (uv, 0..1) and the 9-slice
// border in bitmap pixels (left, bottom, right, top).
struct UiSpriteFrame {
    std::shared_ptr<const Bitmap> bitmap;
    tb::Rect uv{0, 0, 1, 1};
    Vector4 border{};
    // Bitmap pixels per sprite unit; a sliced image draws its border at border / pixelsPerUnit.
    float pixelsPerUnit = 1.0f;
};

// An image for Image components. A fixed sprite wraps one bitmap. A procedural sprite is a
// drawing that is rasterised on demand at the density it is shown at, in steps of half an octave
// (so a 300-pixel icon uses the 362-pixel rendering, never an upscaled 256), and each step is
// kept once made. Its natural size is given in sprite units (for panels: canvas units).
class UiSprite {
public:
    // Draws the sprite at `pixelsPerUnit`: the bitmap is naturalSize * pixelsPerUnit pixels.
    using Generator = std::function<std::shared_ptr<Bitmap>(float pixelsPerUnit)>;

    static std::shared_ptr<UiSprite> FromBitmap(std::shared_ptr<const Bitmap> bitmap,
                                                Vector4 borderPixels = {}, float pixelsPerUnit = 1.0f);
    static std::shared_ptr<UiSprite> Procedural(std::string name, Vector2 naturalSize, Vector4 borderUnits,
                                                Generator generator);

    const std::string& Name() const { return name_; }
    // Size in sprite units; its aspect is what preserveAspect keeps.
    Vector2 NaturalSize() const { return naturalSize_; }
    // The 9-slice border in sprite units (left, bottom, right, top).
    Vector4 BorderUnits() const { return borderUnits_; }
    bool HasBorder() const;

    // The frame to draw with when one sprite unit covers `pixelsPerUnit` screen pixels.
    const UiSpriteFrame& Frame(float pixelsPerUnit) const;
    // How many renderings are cached (for tests and the memory budget).
    size_t CachedFrameCount() const { return frames_.size(); }

private:
    std::string name_;
    Vector2 naturalSize_{1, 1};
    Vector4 borderUnits_{};
    Generator generator_;
    UiSpriteFrame fixed_;
    mutable std::map<int, UiSpriteFrame> frames_;
};

}  // namespace tb
