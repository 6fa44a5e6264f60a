/*
 * Computes repeating wood and felt textures pixel by pixel. Each maker samples at pixel centres,
 * layers TiledNoise at several scales into a brightness, scales a colour by it and hands the
 * pixels to Finish. The seed only shifts the noise and, for wood, picks the boards' tones, so
 * equal styles give equal pixels.
 */
#include "toys/kit/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"

namespace toykit {

namespace {

constexpr float kTau = 2.0f * tb::Mathf::PI;

// Gradient noise in [-1, 1] that repeats after one unit of u and of v: four samples a period
// apart, blended.
float TiledNoise(float u, float v, float cellsU, float cellsV, float offset) {
    auto n = [&](float a, float b) {
        return tb::Mathf::PerlinNoise(a * cellsU + offset, b * cellsV + offset);
    };
    // At u = 0 all the weight is on n(0, v), and at u = 1 it is on n(u - 1, v), the same sample,
    // so the edges meet for any cell count. The rows below do the same for v.
    const float top = n(u, v) * (1.0f - u) + n(u - 1.0f, v) * u;
    const float bottom = n(u, v - 1.0f) * (1.0f - u) + n(u - 1.0f, v - 1.0f) * u;
    return 2.0f * (top * (1.0f - v) + bottom * v) - 1.0f;
}

// A value in [0, 1) fixed by the board and the seed.
float Hash(int board, uint32_t seed) {
    // The added constant keeps board 0 with seed 0 from starting at 0, which the mixing below
    // would leave at 0.
    uint32_t h = static_cast<uint32_t>(board) * 0x9E3779B1u ^ (seed * 0x85EBCA77u + 0x165667B1u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // 24 bits fit a float exactly, so the quotient never rounds up to 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

std::shared_ptr<tb::Texture2D> Finish(std::shared_ptr<tb::Texture2D> texture, const std::string& name,
                                      const std::vector<tb::Color>& pixels) {
    texture->SetName(name);
    // The matching edges of the noise only join up when the texture repeats.
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<tb::Texture2D> MakeWoodTexture(const WoodStyle& style) {
    const int w = std::max(8, style.width), h = std::max(8, style.height);
    const int boards = std::max(1, style.boards);
    // Seeds 0 and 89 share the same noise, but Hash takes the whole seed, so their board tones can
    // still differ.
    const float offset = static_cast<float>(style.seed % 89) * 2.71f;
    std::vector<tb::Color> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const float across = u * static_cast<float>(boards);
            // With 4 boards, u = 0.6 gives across = 2.4: board 2, at 0.4 of its width. The min
            // keeps the index on the last board should the product round up.
            const int board = std::min(boards - 1, static_cast<int>(across));
            const float inBoard = across - static_cast<float>(board);
            // Long streaks: the waver changes slowly along the grain and faster across it.
            const float waver = TiledNoise(u, v, 4.0f * boards, 3.0f, offset + 7.3f * board);
            // The phase is counted in grain lines, so a figure of 1.4 shifts a line by up to about
            // 1.4 line spacings.
            const float ring = 0.5f + 0.5f * std::sin((inBoard * style.rings + style.figure * waver) * kTau);
            const float fibre = TiledNoise(u, v, 32.0f * boards, 6.0f, offset + 41.0f);
            // Squaring narrows the dark lines: without fibre, a ring of 1 gives 0.75, 0.5 gives
            // 0.375 and 0 gives 0.25.
            const float shade = 0.25f + 0.5f * ring * ring + 0.12f * fibre;
            tb::Color c = tb::Color::Lerp(style.light, style.dark, tb::Mathf::Clamp01(shade));
            const float tone = 1.0f + style.boardTone * (2.0f * Hash(board, style.seed) - 1.0f);
            // A seam a texel wide on the board's left edge, so boards tile without a double seam.
            const float edge = inBoard * static_cast<float>(w) / static_cast<float>(boards);
            // With 256 texels and 4 boards, the first texel centre of a board is at 0.5 and the
            // next at 1.5, so one column is darkened. A single board gets no seam.
            const float seam = boards > 1 && edge < 1.0f ? 1.0f - style.seam : 1.0f;
            const float k = tone * seam;
            pixels[static_cast<size_t>(y) * w + x] = tb::Color(c.r * k, c.g * k, c.b * k, 1.0f);
        }
    }
    return Finish(tb::Texture2D::Create(w, h), style.name, pixels);
}

std::shared_ptr<tb::Texture2D> MakeFeltTexture(const FeltStyle& style) {
    const int n = std::max(8, style.size);
    const float offset = static_cast<float>(style.seed % 83) * 3.31f;
    std::vector<tb::Color> pixels(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(n);
        for (int x = 0; x < n; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(n);
            const float blotch = TiledNoise(u, v, 6.0f, 6.0f, offset);
            const float fibre = TiledNoise(u, v, 48.0f, 48.0f, offset + 19.0f);
            // The integer division gives a whole number of stripes, so the sine closes at the
            // edge: 128 texels make 32 stripes of 4 texels. The noise factor fades them in and
            // out.
            const float nap =
                std::sin(u * kTau * static_cast<float>(n / 4)) * TiledNoise(u, v, 3.0f, 24.0f, offset + 5.0f);
            // At the default weights the three layers add up to about 0.26 at most, so brightness
            // stays between about 0.74 and 1.26 of the colour.
            const float k = 1.0f + style.blotch * blotch + style.fibre * fibre + style.nap * nap;
            pixels[static_cast<size_t>(y) * n + x] =
                tb::Color(style.color.r * k, style.color.g * k, style.color.b * k, 1.0f);
        }
    }
    return Finish(tb::Texture2D::Create(n, n), style.name, pixels);
}

}  // namespace toykit
