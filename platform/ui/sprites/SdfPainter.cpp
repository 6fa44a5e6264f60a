/*
 * Sets up the painter's float canvas and turns the finished layers into 8-bit RGBA, in a new
 * bitmap or a caller's buffer.
 */
#include "platform/ui/sprites/SdfPainter.h"

namespace tb {

// Tiny sizes and half widths are raised so that the scale stays finite: 256 pixels over a half
// width of 1 give 128 per unit.
SdfPainter::SdfPainter(int width, int height, float halfWidth)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      ppu_(static_cast<float>(std::max(width, 1)) / (2.0f * std::max(halfWidth, 1e-6f))),
      accum_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {}

std::shared_ptr<Bitmap> SdfPainter::Finish(const std::string& name, Color bleed) const {
    auto bmp = Bitmap::Create(width_, height_, name);
    FinishInto(std::span<uint8_t>(bmp->Pixels(), bmp->ByteCount()), bleed);
    bmp->MarkChanged();
    return bmp;
}

void SdfPainter::FinishInto(std::span<uint8_t> bytes, Color bleed) const {
    const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    // A buffer of another size is left untouched.
    if (bytes.size() != n * 4) return;
    uint8_t* out = bytes.data();
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < n; ++i) {
        const float* src = &accum_[i * 4];
        const float a = src[3];
        // This branch also keeps the divisions below, which undo the premultiplying, away from
        // zero alpha.
        if (a < 1.0f / 255.0f) {
            out[i * 4 + 0] = byte(bleed.r);
            out[i * 4 + 1] = byte(bleed.g);
            out[i * 4 + 2] = byte(bleed.b);
            out[i * 4 + 3] = 0;
            continue;
        }
        out[i * 4 + 0] = byte(src[0] / a);
        out[i * 4 + 1] = byte(src[1] / a);
        out[i * 4 + 2] = byte(src[2] / a);
        out[i * 4 + 3] = byte(a);
    }
}

}  // namespace tb
