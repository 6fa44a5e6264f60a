/*
 * Paints the window's view and the pane's glare pixel by pixel, and builds the flat quad they are
 * shown on. CalmView works from back to front (sky, sun, clouds, far hills, near hills, water), so
 * the order of its Mix calls decides what covers what. Both painters fill a row-by-row array and
 * hand it to a texture in one go.
 */
#include "toys/Game_55/PaneArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Texture2D.h"

namespace Game_55 {

namespace {

using tb::Color;

// Eases from 0 at e0 to 1 at e1 and stays flat outside. The edges may be given in falling order:
// Smooth(0.22, 0, 0.11) has t = 0.5 and gives 0.5, rising as x shrinks. They must differ, or the
// division is by zero.
float Smooth(float e0, float e1, float x) {
    const float t = tb::Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// Height of a ridge line across the picture, 0..1 of its height.
float Ridge(float u, float base, float amplitude, float seed) {
    // The seed shifts each of the three waves by a different amount, so two ridges do not run
    // parallel.
    return base + amplitude * (0.55f * std::sin(u * 5.1f + seed) + 0.3f * std::sin(u * 11.3f + 2.1f * seed) +
                               0.15f * tb::Mathf::PerlinNoise(u * 9.0f, seed));
}

}  // namespace

std::shared_ptr<tb::Texture2D> CalmView(int width, int height) {
    std::vector<Color> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    const Color skyTop(0.47f, 0.64f, 0.88f), skyLow(0.99f, 0.84f, 0.74f);
    const Color farHill(0.58f, 0.62f, 0.82f), nearHill(0.30f, 0.50f, 0.56f), shore(0.22f, 0.40f, 0.42f);
    const float horizon = 0.42f;
    const float sunU = 0.66f, sunV = 0.58f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at pixel centres, so u and v stay strictly between 0 and 1.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
            // Mirrored below the waterline, a little darker and rippled.
            const bool water = v < horizon;
            const float ripple = water ? 0.004f * std::sin(v * 420.0f) : 0.0f;
            // Reflects about the horizon: v = 0.30 gives 0.84 - 0.30 = 0.54, so the water reuses
            // the colours painted above it.
            const float sv = water ? 2.0f * horizon - v : v;
            const float su = u + ripple;
            Color c = Mix(skyLow, skyTop, Smooth(horizon, 1.0f, sv));
            // Scaled by the aspect so both axes are measured in picture heights; without it the
            // sun would be an ellipse.
            const float du = (su - sunU) * static_cast<float>(width) / static_cast<float>(height);
            const float sun = std::sqrt(du * du + (sv - sunV) * (sv - sunV));
            // First a wide glow of at most 55 %, gone at 0.22 from the centre, then a disc that is
            // solid to 0.04 and ends at 0.045.
            c = Mix(c, Color(1.0f, 0.95f, 0.82f), 0.55f * Smooth(0.22f, 0.0f, sun));
            c = Mix(c, Color(1.0f, 0.97f, 0.90f), Smooth(0.045f, 0.04f, sun));
            // Two thin clouds.
            const float cloud = Smooth(0.5f, 0.8f, tb::Mathf::PerlinNoise(su * 3.0f, sv * 14.0f)) *
                                Smooth(0.62f, 0.72f, sv) * Smooth(0.92f, 0.8f, sv);
            c = Mix(c, Color(1.0f, 0.93f, 0.90f), 0.6f * cloud);
            const float far = Ridge(su, horizon + 0.09f, 0.035f, 1.7f);
            // Fades in over the 0.01 below the ridge line, which softens the edge; stopping at 85
            // % lets some sky through the far hills.
            if (sv < far) c = Mix(c, farHill, 0.85f * Smooth(far, far - 0.01f, sv));
            const float near = Ridge(su, horizon + 0.035f, 0.03f, 4.2f);
            if (sv < near) c = Mix(c, nearHill, Smooth(near, near - 0.006f, sv));
            if (water) {
                c = Mix(c, Color(0.36f, 0.52f, 0.70f), 0.35f);
                // Uses v, not the mirrored sv, because the shore belongs to the bottom of the
                // picture: it starts at v = 0.105 and deepens to 60 %.
                c = Mix(c, shore, Smooth(horizon * 0.25f, 0.0f, v) * 0.6f);
            }
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = c;
        }
    }
    auto texture = tb::Texture2D::Create(width, height);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->SetPixels(pixels);
    texture->Apply(true);
    return texture;
}

std::shared_ptr<tb::Texture2D> PaneGlare(int size) {
    std::vector<Color> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Dividing by size - 1 puts the first and last pixels exactly on 0 and 1, so size must
            // be at least 2.
            const float u = static_cast<float>(x) / static_cast<float>(size - 1);
            const float v = static_cast<float>(y) / static_cast<float>(size - 1);
            // Bands along the diagonal, strongest toward the upper left.
            const float d = u - v * 0.8f;
            // Each term is a band centred where its fabs is zero. At v = 0.5, d is u - 0.4, so the
            // first is brightest at u = 0.15.
            const float band = Smooth(0.05f, 0.0f, std::fabs(d + 0.25f)) * 0.55f +
                               Smooth(0.018f, 0.0f, std::fabs(d + 0.12f)) * 0.4f +
                               Smooth(0.08f, 0.0f, std::fabs(d - 0.32f)) * 0.25f;
            // Full within 0.2 of the upper left corner (u = 0, v = 1), gone at 1.2.
            const float fade = Smooth(1.2f, 0.2f, u + (1.0f - v));
            pixels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                Color(1, 1, 1, std::clamp(band * fade, 0.0f, 1.0f));
        }
    }
    auto texture = tb::Texture2D::Create(size, size);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->SetPixels(pixels);
    texture->Apply(true);
    return texture;
}

std::shared_ptr<tb::Mesh> FacingQuad(float width, float height) {
    const float w = 0.5f * width, h = 0.5f * height;
    auto mesh = tb::Mesh::Create("Quad");
    // Positions, normals and UVs share one corner order: lower left, upper left, upper right,
    // lower right. Change them together.
    mesh->SetVertices({{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}});
    mesh->SetNormals(std::vector<tb::Vector3>(4, {0, 0, -1}));
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // Tangents are worked out from the positions, normals and UVs, so this comes after them.
    mesh->RecalculateTangents();
    return mesh;
}

}  // namespace Game_55
