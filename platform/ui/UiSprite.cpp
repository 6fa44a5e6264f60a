/*
 * Hands out sprite images in two ways. FromBitmap wraps a ready bitmap that Frame returns at
 * whatever density is asked, while Procedural stores a drawing that Frame runs on demand, keyed in
 * frames_ by half-octave step. Frame is const yet fills that mutable map without a lock, so calls
 * on one sprite must not overlap across threads.
 */
#include "platform/ui/UiSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"

namespace tb {

namespace {
// Densities are cached in half-octave steps; the cap keeps a huge panel from asking for a
// bitmap larger than any screen.
constexpr int MinStep = -4;  // 1/4 pixel per unit
constexpr int MaxStep = 20;  // 1024 pixels per unit
constexpr int MaxBitmapSide = 2048;
}  // namespace

std::shared_ptr<UiSprite> UiSprite::FromBitmap(std::shared_ptr<const Bitmap> bitmap, Vector4 borderPixels,
                                               float pixelsPerUnit) {
    auto s = std::make_shared<UiSprite>();
    // The negated test also catches NaN, which "<= 0" would let through to the divisions below.
    if (!(pixelsPerUnit > 0.0f)) pixelsPerUnit = 1.0f;
    s->name_ = bitmap ? bitmap->Name() : std::string("empty");
    if (bitmap) {
        s->naturalSize_ = Vector2(static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height())) /
                          pixelsPerUnit;
    }
    s->borderUnits_ = Vector4(borderPixels.x / pixelsPerUnit, borderPixels.y / pixelsPerUnit,
                              borderPixels.z / pixelsPerUnit, borderPixels.w / pixelsPerUnit);
    // The bitmap is moved away here, so its name and size have to be read first.
    s->fixed_ = UiSpriteFrame{std::move(bitmap), {0, 0, 1, 1}, borderPixels, pixelsPerUnit};
    return s;
}

std::shared_ptr<UiSprite> UiSprite::Procedural(std::string name, Vector2 naturalSize, Vector4 borderUnits,
                                               Generator generator) {
    auto s = std::make_shared<UiSprite>();
    s->name_ = std::move(name);
    // The floor keeps Frame from dividing by a zero width.
    s->naturalSize_ = Vector2(std::max(naturalSize.x, 1e-3f), std::max(naturalSize.y, 1e-3f));
    s->borderUnits_ = borderUnits;
    s->generator_ = std::move(generator);
    return s;
}

bool UiSprite::HasBorder() const {
    return borderUnits_.x > 0 || borderUnits_.y > 0 || borderUnits_.z > 0 || borderUnits_.w > 0;
}

const UiSpriteFrame& UiSprite::Frame(float pixelsPerUnit) const {
    if (!generator_) return fixed_;
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1.0f;
    // 300 gives log2 8.23, doubled 16.46, so step 17, which is 2^8.5 or 362. The small subtraction
    // keeps an exact step, such as 256, from being rounded up by float noise.
    int step = static_cast<int>(std::ceil(std::log2(pixelsPerUnit) * 2.0f - 1e-3f));
    step = std::clamp(step, MinStep, MaxStep);
    // Never more pixels than a bitmap may have.
    const float longest = std::max(naturalSize_.x, naturalSize_.y);
    while (step > MinStep && longest * std::exp2(step * 0.5f) > MaxBitmapSide) --step;
    auto it = frames_.find(step);
    if (it != frames_.end()) return it->second;

    const float ppu = std::exp2(step * 0.5f);
    std::shared_ptr<Bitmap> bmp = generator_(ppu);
    UiSpriteFrame frame;
    // The one-pixel bitmap is cached like a good one, so a failing drawing is logged once per step
    // and not run again each frame.
    if (!bmp) {
        LogError("Sprite '", name_, "': its drawing gave no bitmap at ", ppu, " px per unit");
        bmp = Bitmap::Create(1, 1, name_);
    }
    // The drawing may round its size; the real density follows the bitmap.
    const float realPpu = static_cast<float>(bmp->Width()) / naturalSize_.x;
    frame.bitmap = std::move(bmp);
    frame.pixelsPerUnit = realPpu;
    frame.border = Vector4(borderUnits_.x * realPpu, borderUnits_.y * realPpu, borderUnits_.z * realPpu,
                           borderUnits_.w * realPpu);
    // Map nodes stay put, so the returned reference survives later insertions and lasts as long as
    // the sprite.
    return frames_.emplace(step, std::move(frame)).first->second;
}

}  // namespace tb
