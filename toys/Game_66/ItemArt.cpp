/*
 * Paints the items' textures in code, each one a square whose left half holds the outside and
 * whose right half holds the cut face. The public functions give `Paint` one colour function per
 * half, and it calls them for every pixel with coordinates local to that half. The colours are
 * blends steered by `Noise`, `Holes` and `Smooth`, with fixed seeds keeping the patterns apart.
 * Cake and melon also take the cross-section's depth and height, which must be above zero because
 * the layout divides by them.
 */
#include "toys/Game_66/ItemArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"

namespace Game_66 {

namespace {

using tb::Color;

// Must stay even, so that both halves get the same number of columns.
constexpr int kSize = 256;

// Eases from 0 at `e0` to 1 at `e1`, flat beyond them. The edges may be given in falling order to
// reverse the ramp: `Smooth(0.05, 0.035, x)` is 0 at 0.05, 0.5 at 0.0425 and 1 at 0.035. Equal
// edges would divide by zero.
float Smooth(float e0, float e1, float x) {
    const float t = tb::Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// `cells` sets how fine the pattern is; `seed` slides the sampling window by different amounts in
// u and v, so layers with different seeds do not line up.
float Noise(float u, float v, float cells, float seed) {
    return tb::Mathf::PerlinNoise(u * cells + seed, v * cells + seed * 1.7f);
}

// Round holes scattered over a grid of cells: 0 outside, 1 deep inside a hole.
float Holes(float u, float v, float cells, float size, float seed) {
    const float cu = u * cells, cv = v * cells;
    const float iu = std::floor(cu), iv = std::floor(cv);
    float best = 0.0f;
    // Neighbouring cells are searched as well, because a hole centred near its cell's border
    // reaches over it. Looking at the pixel's own cell alone would cut such holes off in a
    // straight line.
    for (int du = -1; du <= 1; ++du) {
        for (int dv = -1; dv <= 1; ++dv) {
            const float gu = iu + static_cast<float>(du), gv = iv + static_cast<float>(dv);
            const float h = tb::Mathf::PerlinNoise(gu * 1.31f + seed, gv * 1.73f - seed);
            // Noise from 0 to 1 puts the centre between 0.1 and 0.9 of the cell, off the regular
            // grid.
            const float ju = 0.5f + 0.8f * (tb::Mathf::PerlinNoise(gu * 2.1f + seed, gv * 0.7f) - 0.5f);
            const float jv = 0.5f + 0.8f * (tb::Mathf::PerlinNoise(gu * 0.9f, gv * 2.3f + seed) - 0.5f);
            // Radii run from about half to one and a half times `size`, in cells: 0.22 gives 0.11
            // to 0.33.
            const float r = size * (0.5f + h);
            const float d = std::hypot(cu - gu - ju, cv - gv - jv);
            // With a radius of 0.2 the value is 0 at distance 0.2, 0.5 at 0.16 and 1 from 0.12
            // inwards. Taking the maximum lets overlapping holes merge instead of adding up past
            // 1.
            best = std::max(best, Smooth(r, r * 0.6f, d));
        }
    }
    return best;
}

// Paints each half: (u, v) in [0, 1]² of its own half.
std::shared_ptr<tb::Texture2D> Paint(const std::function<Color(float, float)>& outside,
                                     const std::function<Color(float, float)>& inside) {
    std::vector<Color> pixels(static_cast<size_t>(kSize) * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The remainder restarts u at the middle, so columns 0 and 128 both get 0.5 / 128; the
            // added half samples pixel centres.
            const float u = (static_cast<float>(x % (kSize / 2)) + 0.5f) / (kSize / 2.0f);
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            pixels[static_cast<size_t>(y) * kSize + static_cast<size_t>(x)] =
                x < kSize / 2 ? outside(u, v) : inside(u, v);
        }
    }
    auto texture = tb::Texture2D::Create(kSize, kSize);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->SetPixels(pixels);
    texture->Apply(true);
    return texture;
}

}  // namespace

std::shared_ptr<tb::Texture2D> LoafTexture() {
    return Paint(
        [](float u, float v) {
            // Broad patches plus finer mottling; the weights add up to 1, so the blend stays
            // within the noise's own range.
            const float n = Noise(u, v, 6.0f, 1.3f) * 0.6f + Noise(u, v, 18.0f, 4.1f) * 0.4f;
            Color c = Color::Lerp(Color(0.62f, 0.36f, 0.16f), Color(0.86f, 0.58f, 0.28f), n);
            // Flour dusting in soft patches.
            c = Color::Lerp(c, Color(0.93f, 0.86f, 0.74f),
                            0.45f * Smooth(0.62f, 0.8f, Noise(u, v, 9.0f, 7.7f)));
            return c;
        },
        [](float u, float v) {
            const float grain = Noise(u, v, 30.0f, 2.2f);
            Color c = Color::Lerp(Color(0.92f, 0.84f, 0.66f), Color(0.99f, 0.95f, 0.84f), grain);
            const float holes = Holes(u, v, 9.0f, 0.22f, 3.3f);
            return Color::Lerp(c, Color(0.80f, 0.68f, 0.48f), 0.7f * holes);
        });
}

std::shared_ptr<tb::Texture2D> CheeseTexture() {
    return Paint(
        [](float u, float v) {
            Color c =
                Color::Lerp(Color(0.96f, 0.74f, 0.22f), Color(1.0f, 0.84f, 0.36f), Noise(u, v, 10.0f, 0.4f));
            return Color::Lerp(c, Color(0.86f, 0.60f, 0.16f), 0.8f * Holes(u, v, 5.0f, 0.16f, 8.1f));
        },
        [](float u, float v) {
            // Fewer cells and a larger `size` than on the outside make the holes here fewer and
            // bigger.
            Color c =
                Color::Lerp(Color(1.0f, 0.88f, 0.45f), Color(1.0f, 0.93f, 0.58f), Noise(u, v, 14.0f, 5.5f));
            return Color::Lerp(c, Color(0.90f, 0.68f, 0.22f), 0.85f * Holes(u, v, 4.0f, 0.2f, 1.9f));
        });
}

std::shared_ptr<tb::Texture2D> CakeTexture(float depth, float height) {
    // Where the cross-section lands in the inside half: fitted, proportions kept, centred. The half
    // is 0.5 wide and 1 tall in texture units.
    const float scale = std::min(0.5f / depth, 1.0f / height);
    // For depth 2 and height 1 the scale is 0.25, so the section spans v 0.375 to 0.625.
    const float v0 = 0.5f - 0.5f * height * scale, v1 = 0.5f + 0.5f * height * scale;
    return Paint(
        [](float u, float v) {
            Color c =
                Color::Lerp(Color(0.98f, 0.70f, 0.78f), Color(1.0f, 0.82f, 0.87f), Noise(u, v, 8.0f, 2.0f));
            // Sprinkles.
            const float s = Holes(u, v, 22.0f, 0.08f, 6.6f);
            const float hue = Noise(u, v, 22.0f, 9.1f);
            const Color sprinkle = hue < 0.4f
                                       ? Color(0.40f, 0.70f, 1.0f)
                                       : (hue < 0.6f ? Color(1.0f, 0.85f, 0.3f) : Color(0.5f, 0.85f, 0.5f));
            return Color::Lerp(c, sprinkle, s);
        },
        [v0, v1](float u, float v) {
            const float t = (v - v0) / (v1 - v0);
            // From the bottom: sponge, cream, jam, sponge, cream, sponge, frosting.
            const float bands[] = {0.0f, 0.26f, 0.33f, 0.38f, 0.62f, 0.69f, 0.90f, 1.01f};
            const Color colors[] = {Color(0.96f, 0.80f, 0.46f), Color(1.0f, 0.97f, 0.92f),
                                    Color(0.86f, 0.16f, 0.26f), Color(0.96f, 0.80f, 0.46f),
                                    Color(1.0f, 0.97f, 0.92f),  Color(0.96f, 0.80f, 0.46f),
                                    Color(1.0f, 0.82f, 0.87f)};
            // The last band whose lower bound is not above t wins: 0.35 passes 0.26 and 0.33 but
            // not 0.38, which gives band 2, the jam. Values below 0 stay in band 0 and values
            // above 1 end in band 6, so pixels just outside the section continue its edge colours.
            int band = 0;
            while (band < 6 && t >= bands[band + 1]) ++band;
            Color c = colors[std::clamp(band, 0, 6)];
            // The three sponge layers alone get crumb and pores; cream, jam and frosting stay
            // smooth.
            if (band == 0 || band == 3 || band == 5) {
                c = Color::Lerp(c, Color(1.0f, 0.90f, 0.62f), Noise(u, v, 28.0f, 1.1f) * 0.5f);
                c = Color::Lerp(c, Color(0.84f, 0.64f, 0.34f), 0.5f * Holes(u, v, 16.0f, 0.12f, 4.4f));
            }
            return c;
        });
}

std::shared_ptr<tb::Texture2D> SoapTexture() {
    auto swirl = [](float u, float v, float seed) {
        // Three sine periods across u and two along v make slanted stripes, which the noise bends
        // by up to about one full period.
        return 0.5f + 0.5f * std::sin((u * 3.0f + v * 2.0f) * 6.2831853f + 6.0f * Noise(u, v, 3.0f, seed));
    };
    return Paint(
        [swirl](float u, float v) {
            return Color::Lerp(Color(0.72f, 0.60f, 0.92f), Color(0.86f, 0.78f, 0.98f), swirl(u, v, 0.7f));
        },
        [swirl](float u, float v) {
            Color c = Color::Lerp(Color(0.84f, 0.76f, 0.98f), Color(0.97f, 0.94f, 1.0f), swirl(u, v, 3.1f));
            return Color::Lerp(c, Color(0.62f, 0.48f, 0.90f), 0.5f * Smooth(0.85f, 0.95f, swirl(u, v, 8.0f)));
        });
}

std::shared_ptr<tb::Texture2D> MelonTexture(float depth, float height) {
    // The cross-section's box in the inside half's own [0, 1]² (the half is 0.5 wide, 1 tall).
    const float scale = std::min(0.5f / depth, 1.0f / height);
    // Half extents of the section. The width is divided by 0.5 because u covers just half the
    // texture: depth 1 and height 1 give a scale of 0.5, `hu` 0.5 and `hv` 0.25.
    const float hu = 0.5f * depth * scale / 0.5f, hv = 0.5f * height * scale;
    return Paint(
        [](float u, float v) {
            const float stripe =
                0.5f + 0.5f * std::sin(u * 6.2831853f * 5.0f + 3.0f * Noise(u, v, 4.0f, 1.0f));
            return Color::Lerp(Color(0.16f, 0.42f, 0.16f), Color(0.42f, 0.70f, 0.30f),
                               Smooth(0.3f, 0.7f, stripe));
        },
        [hu, hv](float u, float v) {
            Color c =
                Color::Lerp(Color(0.94f, 0.28f, 0.32f), Color(0.99f, 0.42f, 0.44f), Noise(u, v, 12.0f, 2.7f));
            const float seeds = Holes(u, v, 7.0f, 0.09f, 5.2f);
            c = Color::Lerp(c, Color(0.12f, 0.08f, 0.08f), seeds);
            // The rind round the edge of the cut: pale, then green.
            const float edge = std::min((hu - std::fabs(u - 0.5f)) * 0.5f, hv - std::fabs(v - 0.5f));
            // `edge` is the distance to the nearest side in texture units, negative outside the
            // section, which therefore turns fully green. At 0.03 the colour is all pale, and by
            // 0.015 all green. The order matters: the rind covers any seeds near the edge, and the
            // green covers the pale.
            c = Color::Lerp(c, Color(0.95f, 0.97f, 0.85f), Smooth(0.05f, 0.035f, edge));
            return Color::Lerp(c, Color(0.22f, 0.52f, 0.22f), Smooth(0.022f, 0.015f, edge));
        });
}

}  // namespace Game_66
