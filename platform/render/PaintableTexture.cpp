/*
 * Paints round brush marks into the CPU copy of an RGBA8 texture and uploads just the part that
 * changed. Stroke splits a drag into stamps, Stamp converts a texture coordinate to pixels, and
 * both end in StampAt, which blends texel by texel and reports the rectangle it altered. The pixel
 * bytes are the single state the calls share, so each stamp builds on what earlier ones left. A
 * texture that fails CanPaint turns the painting calls into no-ops with an empty result.
 */
#include "platform/render/PaintableTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/Log.h"

namespace tb {

namespace {

// Past this a brush covers more than any texture a toy paints.
constexpr float kMaxRadius = 4096.0f;

// A fixed value in [0, 1) per texel: its own hash, with that of its 3 × 3 cell mixed in so the
// grain clumps a little, as chalk dust does, instead of reading as single-pixel noise.
float TexelGrain(int x, int y) {
    // Scrambles the two coordinates and keeps the top 24 bits, which a float holds exactly, so the
    // result stays below 1.
    auto hash = [](uint32_t a, uint32_t b) {
        uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u;
        h ^= h >> 15;
        h *= 0x2c1b3c6du;
        h ^= h >> 12;
        h *= 0x297a2d39u;
        h ^= h >> 15;
        return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
    };
    const auto ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
    // The weights sum to 1, which keeps the mix in [0, 1). Texels 0, 1 and 2 share cell 0, and the
    // added constants keep the cell's hash input apart from the texel's own near the origin.
    return 0.55f * hash(ux, uy) + 0.45f * hash(ux / 3u + 0x9e37u, uy / 3u + 0x79b9u);
}

}  // namespace

PaintableTexture::PaintableTexture(int width, int height, Color fill)
    : texture_(Texture2D::Create(std::max(width, 1), std::max(height, 1))) {
    texture_->SetName("Paint");
    Fill(fill);
}

PaintableTexture::PaintableTexture(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture)) {
    if (!CanPaint()) {
        LogError("PaintableTexture: '", texture_ ? texture_->Name() : std::string("null"),
                 "' is not a readable RGBA8 texture; nothing will be painted");
    }
}

bool PaintableTexture::CanPaint() const {
    return texture_ && texture_->GetFormat() == Texture::Format::RGBA8 && texture_->IsReadable();
}

void PaintableTexture::Fill(Color color) {
    if (!CanPaint()) return;
    const uint32_t packed = color.ToRGBA8();
    std::span<uint8_t> bytes = texture_->EditPixelBytes();
    // Bytes go out lowest first, so red, the low byte of the packed colour, lands at offset 0 of
    // each texel.
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        for (int k = 0; k < 4; ++k)
            bytes[i + static_cast<size_t>(k)] = static_cast<uint8_t>(packed >> (8 * k));
    }
    texture_->Apply();
}

RectInt PaintableTexture::Stamp(Vector2 uv, const Brush& brush) {
    // Guards the size lookup below; format and readability are left to StampAt.
    if (!texture_) return {};
    return StampAt(
        Vector2(uv.x * static_cast<float>(texture_->Width()), uv.y * static_cast<float>(texture_->Height())),
        brush);
}

RectInt PaintableTexture::StampAt(Vector2 c, const Brush& brush) {
    if (!CanPaint() || !std::isfinite(c.x) || !std::isfinite(c.y)) return {};
    const float r = std::isfinite(brush.radius) ? std::clamp(brush.radius, 0.0f, kMaxRadius) : 0.0f;
    const float strength = std::clamp(brush.opacity, 0.0f, 1.0f) * std::clamp(brush.color.a, 0.0f, 1.0f);
    if (strength <= 0.0f) return {};
    const int w = texture_->Width(), h = texture_->Height();
    // A pixel is touched when its centre is nearer than r + 1/2 to the brush's centre.
    const float reach = r + 0.5f;
    // First pixel whose centre can lie within reach; the width that follows ends just past the
    // last one. With c.x = 10 and r = 2, reach is 2.5 and the columns are 8 to 11: pixel 7 has its
    // centre exactly 2.5 away and is left out.
    const RectInt box = RectInt{static_cast<int>(std::floor(c.x - reach + 0.5f)),
                                static_cast<int>(std::floor(c.y - reach + 0.5f)), 0, 0};
    RectInt square{box.x, box.y, static_cast<int>(std::ceil(c.x + reach - 0.5f)) - box.x,
                   static_cast<int>(std::ceil(c.y + reach - 0.5f)) - box.y};
    square = square.ClippedTo(w, h);
    if (square.Empty()) return {};
    // Radius 16 with hardness 0.6 gives a rim of 6.4 pixels, so with a reach of 16.5 the solid
    // core ends 10.1 pixels out.
    const float edge = std::max(r * (1.0f - std::clamp(brush.hardness, 0.0f, 1.0f)), 1.0f);
    // Inside `solid` every pixel gets the full strength; only the rim needs the square root.
    const float solid = std::max(reach - edge, 0.0f);
    const float reach2 = reach * reach, solid2 = solid * solid;
    const int full = static_cast<int>(strength * 255.0f + 0.5f);
    // Only the colour bytes are used from here; the brush's alpha is already part of `strength`.
    const uint32_t packed = brush.color.ToRGBA8();
    const int cr = static_cast<int>(packed & 0xFF), cg = static_cast<int>((packed >> 8) & 0xFF),
              cb = static_cast<int>((packed >> 16) & 0xFF);
    // The cap of 0.99 keeps 1 - grain, a divisor below, away from zero.
    const float grain = std::isfinite(brush.grain) ? std::clamp(brush.grain, 0.0f, 0.99f) : 0.0f;
    std::span<uint8_t> bytes = texture_->EditPixelBytes();
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = square.y; y < square.YMax(); ++y) {
        const float dy = static_cast<float>(y) + 0.5f - c.y;
        uint8_t* row = bytes.data() + static_cast<size_t>(y) * w * 4;
        bool rowChanged = false;
        for (int x = square.x; x < square.XMax(); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - c.x;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= reach2) continue;
            int a = full;
            if (d2 > solid2) {
                // t runs from 0 at the outer reach to 1 at the solid core, and the cubic flattens
                // both ends so the rim shows no visible ring.
                const float t = (reach - std::sqrt(d2)) / edge;
                a = static_cast<int>(t * t * (3.0f - 2.0f * t) * strength * 255.0f + 0.5f);
            }
            if (grain > 0.0f) {
                // Rescales what lies above the threshold to 0..1. With grain 0.4, a texel of value
                // 0.7 gives g = 0.5 and takes three quarters of the coverage, so 200 becomes 150.
                const float g = (TexelGrain(x, y) - grain) / (1.0f - grain);
                if (g <= 0.0f) continue;
                a = static_cast<int>(static_cast<float>(a) * (0.5f + 0.5f * g) + 0.5f);
            }
            if (a <= 0) continue;
            uint8_t* px = row + static_cast<size_t>(x) * 4;
            uint8_t next[4] = {px[0], px[1], px[2], px[3]};
            const int da = px[3];
            if (brush.erase) {
                // Only alpha drops and the colour bytes stay. Adding 127 before dividing by 255
                // rounds to nearest: alpha 255 erased with a = 128 leaves 127.
                next[3] = static_cast<uint8_t>((da * (255 - a) + 127) / 255);
            } else if (da == 255) {
                // An opaque ground, the usual case: a plain mix.
                next[0] = static_cast<uint8_t>((px[0] * (255 - a) + cr * a + 127) / 255);
                next[1] = static_cast<uint8_t>((px[1] * (255 - a) + cg * a + 127) / 255);
                next[2] = static_cast<uint8_t>((px[2] * (255 - a) + cb * a + 127) / 255);
            } else {
                // Straight alpha, source over.
                const int keep = (da * (255 - a) + 127) / 255;
                // With da = 100 and a = 128, keep is 50 and outA 178, so the new colour weighs
                // 128/178 and the old one 50/178.
                const int outA = a + keep;
                if (outA > 0) {
                    next[0] = static_cast<uint8_t>((cr * a + px[0] * keep + outA / 2) / outA);
                    next[1] = static_cast<uint8_t>((cg * a + px[1] * keep + outA / 2) / outA);
                    next[2] = static_cast<uint8_t>((cb * a + px[2] * keep + outA / 2) / outA);
                }
                next[3] = static_cast<uint8_t>(std::min(outA, 255));
            }
            // Texels that round back to their old value stay out of the changed rectangle, so
            // repainting a saturated spot uploads nothing.
            if (next[0] == px[0] && next[1] == px[1] && next[2] == px[2] && next[3] == px[3]) continue;
            std::copy(next, next + 4, px);
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            rowChanged = true;
        }
        if (rowChanged) {
            y0 = std::min(y0, y);
            // Rows are visited in rising order, so the latest changed row is the last one.
            y1 = y;
        }
    }
    if (x1 < x0) return {};
    const RectInt changed{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    texture_->ApplyRegion(changed);
    return changed;
}

RectInt PaintableTexture::Stroke(Vector2 fromUv, Vector2 toUv, const Brush& brush, float spacing) {
    if (!texture_) return {};
    const Vector2 size(static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height()));
    const Vector2 a = Vector2::Scale(fromUv, size), b = Vector2::Scale(toUv, size);
    // Radius 16 at spacing 0.25 steps 4 pixels, so a 100 pixel drag takes 25 stamps. The
    // half-pixel floor bounds the count for tiny brushes.
    const float step = std::max(brush.radius * std::clamp(spacing, 0.05f, 4.0f), 0.5f);
    const float length = (b - a).Magnitude();
    if (!std::isfinite(length)) return {};
    // The stroke's start was the previous stroke's end, so it is not stamped twice.
    const int count = std::max(1, static_cast<int>(std::ceil(length / step)));
    RectInt all;
    // Starts at 1 and ends exactly on b; a drag of zero length still stamps once there. The first
    // point of a new gesture needs its own Stamp call.
    for (int i = 1; i <= count; ++i) {
        all = RectInt::Union(all, StampAt(Vector2::Lerp(a, b, static_cast<float>(i) / count), brush));
    }
    return all;
}

}  // namespace tb
