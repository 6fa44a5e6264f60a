#include "toys/kit/PatternTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"

namespace toykit {

namespace {

constexpr float kTau = 2.0f * tb::Mathf::PI;

// Gradient noise that repeats after one unit of u: the lattice noise sampled twice, one period
// apart, and blended across the period.
float WrappedNoise(float u, float v, float cells, float offset) {
    // At u = 0 only `a` counts, sampled at `offset`; at u = 1 only `b` counts, and (1 - 1) * cells
    // lands on that same point, so the edges meet.
    const float a = tb::Mathf::PerlinNoise(u * cells + offset, v * cells + offset);
    const float b = tb::Mathf::PerlinNoise((u - 1.0f) * cells + offset, v * cells + offset);
    return a * (1.0f - u) + b * u;
}

float Turbulence(float u, float v, float offset) {
    return 0.6f * WrappedNoise(u, v, 4.0f, offset) + 0.3f * WrappedNoise(u, v, 8.0f, offset + 17.0f) +
           0.1f * WrappedNoise(u, v, 16.0f, offset + 31.0f);
}

// Also works with e0 above e1, where it falls instead of rising: the dots' Smooth(0.32, 0.26, d)
// is 1 up to d = 0.26 and 0 from 0.32.
float Smooth(float e0, float e1, float x) {
    const float t = tb::Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

float Accent(Pattern pattern, float u, float v, float offset) {
    switch (pattern) {
        case Pattern::Marble: {
            // Across u the phase gains 3 * pi, which flips the sine's sign; the fabs below hides
            // the flip, so the veins still join.
            const float t = std::sin((u * 3.0f + v * 2.0f) * kTau * 0.5f + 9.0f * Turbulence(u, v, offset));
            return Smooth(0.55f, 0.95f, std::fabs(t));
        }
        case Pattern::Dots: {
            // Wrapped round a sphere, u spans twice the angle v does: twelve columns and six rows
            // make round dots, every other row shifted by half a column.
            const float columns = 12.0f, rows = 6.0f;
            const float row = std::floor(v * rows);
            const float cu = u * columns + std::fmod(row, 2.0f) * 0.5f;
            const float du = 2.0f * (cu - std::floor(cu) - 0.5f) / columns;
            const float dv = (v * rows - row - 0.5f) / rows;
            const float d = std::sqrt(du * du + dv * dv) * columns * 0.5f;
            return Smooth(0.32f, 0.26f, d);
        }
        case Pattern::Stripes: {
            // Eight whole turns across u keep the bands seamless; a fractional count would break
            // them at the edge.
            const float t = std::sin((u * 8.0f + v * 3.0f) * kTau + 1.5f * Turbulence(u, v, offset));
            return Smooth(0.15f, 0.45f, t);
        }
        case Pattern::Swirl: {
            const float t = std::sin(u * 2.0f * kTau + std::sin(v * kTau * 1.5f + u * kTau) * 2.5f +
                                     4.0f * Turbulence(u, v, offset));
            return Smooth(-0.2f, 0.8f, t);
        }
    }
    return 0.0f;
}

}  // namespace

std::shared_ptr<tb::Texture2D> MakePatternTexture(const PatternStyle& style) {
    const int w = std::max(8, style.width);
    const int h = std::max(8, style.height);
    auto texture = tb::Texture2D::Create(w, h);
    texture->SetName(style.name);
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    // Round a ball the pattern shrinks toward the silhouette and the poles.
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    const float offset = static_cast<float>(style.seed % 97) * 3.17f;
    std::vector<tb::Color> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            const float t = Accent(style.pattern, u, v, offset);
            pixels[static_cast<size_t>(y) * w + x] = tb::Color::Lerp(style.base, style.accent, t);
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

}  // namespace toykit
