#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Jobs.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Bitmap.h"

namespace tb {

// Paints signed-distance shapes into a bitmap, layer over layer, antialiased over one pixel.
// Shapes are functions of a point in drawing units: the bitmap spans x in [-halfWidth, halfWidth]
// and y likewise scaled to its aspect, +Y up. Distances are in the same units, so the painter
// knows how many pixels a unit is and every edge is exactly one pixel soft at any size.
class SdfPainter {
public:
    SdfPainter(int width, int height, float halfWidth = 1.0f);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float PixelsPerUnit() const { return ppu_; }

    // Solid colour, or a colour per point (gradients).
    template <class Shape>
    void Fill(const Shape& shape, Color color) {
        Paint(
            shape, [color](Vector2) { return color; }, 0.0f, Vector2::zero());
    }
    template <class Shape, class Shader>
    void FillShaded(const Shape& shape, const Shader& shader) {
        Paint(shape, shader, 0.0f, Vector2::zero());
    }
    // A soft copy of the shape, moved by `offset` and blurred over `blur` units.
    template <class Shape>
    void Shadow(const Shape& shape, Vector2 offset, float blur, Color color) {
        Paint(
            shape, [color](Vector2) { return color; }, blur, offset);
    }

    // Straight-alpha RGBA; fully transparent pixels take `bleed` as their colour so that filtering
    // at the edges never darkens them.
    std::shared_ptr<Bitmap> Finish(const std::string& name, Color bleed = Color::white()) const;
    // The same bytes written to `out` (width × height × 4, rows as a bitmap's), for a picture that
    // goes straight into a texture.
    void FinishInto(std::span<uint8_t> out, Color bleed = Color::white()) const;

private:
    template <class Shape, class Shader>
    void Paint(const Shape& shape, const Shader& shader, float blur, Vector2 offset) {
        const float halfPixel = 0.5f / ppu_;
        const float soft = std::max(blur, halfPixel);
        // Rows are independent and shapes are pure functions, so large bitmaps paint in parallel.
        const int batch = std::max(1, 4096 / std::max(width_, 1));
        ParallelFor(0, height_, batch,
                    [&](int from, int to) { PaintRows(shape, shader, blur, offset, soft, from, to); });
    }

    template <class Shape, class Shader>
    void PaintRows(const Shape& shape, const Shader& shader, float blur, Vector2 offset, float soft, int from,
                   int to) {
        for (int y = from; y < to; ++y) {
            const float py = (static_cast<float>(y) + 0.5f - height_ * 0.5f) / ppu_;
            for (int x = 0; x < width_; ++x) {
                const Vector2 p((static_cast<float>(x) + 0.5f - width_ * 0.5f) / ppu_, py);
                const float d = shape(p - offset);
                float cover;
                if (blur > 0) {
                    const float t = std::clamp((soft - d) / (2.0f * soft), 0.0f, 1.0f);
                    cover = t * t * (3.0f - 2.0f * t);
                } else {
                    cover = std::clamp(0.5f - d * ppu_, 0.0f, 1.0f);
                }
                if (cover <= 0.0f) continue;
                const Color c = shader(p);
                const float a = c.a * cover;
                float* dst = &accum_[(static_cast<size_t>(y) * width_ + x) * 4];
                const float keep = 1.0f - a;
                dst[0] = c.r * a + dst[0] * keep;
                dst[1] = c.g * a + dst[1] * keep;
                dst[2] = c.b * a + dst[2] * keep;
                dst[3] = a + dst[3] * keep;
            }
        }
    }

    int width_;
    int height_;
    float ppu_;
    std::vector<float> accum_;  // premultiplied
};

}  // namespace tb
