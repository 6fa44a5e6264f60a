#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/math/RectInt.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture2D.h"

namespace tb {

// A round brush. Its edge fades over `radius · (1 - hardness)` pixels (at least one, so even a
// hard brush is antialiased).
struct Brush {
    float radius = 16.0f;  // pixels
    float hardness = 0.6f;
    Color color = Color::black();
    // Coverage at the middle; the colour's alpha multiplies it.
    float opacity = 1.0f;
    // Takes coverage away (alpha down) instead of laying colour: scratch cards, wiping a mirror.
    bool erase = false;
    // Chalk on a slate: this share of the texels, chosen by their position alone, takes nothing,
    // and the rest take between half and all of the coverage, so a mark stays grainy however
    // often a stroke passes over it. 0 paints every texel (and costs nothing more).
    float grain = 0.0f;
};

// An RGBA8 texture that toys paint into where a finger or a ray hit it (a ray cast reports the
// texture coordinate). Each stamp changes the pixels under the brush and marks just that
// rectangle for upload (Texture2D::ApplyRegion), so painting a 1024² texture sends a few
// kilobytes a frame, not four megabytes. Keep it bilinear: a mip chain would be rebuilt whole
// after every stroke.
class PaintableTexture {
public:
    // A new texture filled with `fill`.
    PaintableTexture(int width, int height, Color fill = Color::white());
    // Paints into an existing RGBA8 texture (kept readable); another format is refused with a
    // log line and every stamp then does nothing.
    explicit PaintableTexture(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
    bool CanPaint() const;

    // One stamp centred at a texture coordinate ((0, 0) the bottom-left corner, (1, 1) the
    // top-right): returns the pixels it changed, clipped to the texture (empty: none).
    RectInt Stamp(Vector2 uv, const Brush& brush);
    // The same with the centre in pixels (pixel (x, y) covers x .. x + 1).
    RectInt StampAt(Vector2 pixel, const Brush& brush);
    // Stamps from one coordinate to another every `spacing` radii (a drag between two frames);
    // returns the rectangle round all of them.
    RectInt Stroke(Vector2 fromUv, Vector2 toUv, const Brush& brush, float spacing = 0.25f);
    // Every pixel, uploaded whole.
    void Fill(Color color);

private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace tb
