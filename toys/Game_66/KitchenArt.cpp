/*
 * Paints the kitchen's pictures in code and builds the wall that shows the tiles. Each texture
 * function hands Paint a colour function of (u, v), and Paint samples it per pixel, sets filter
 * and wrap, and uploads the result.
 */
#include "toys/Game_66/KitchenArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Texture2D.h"

namespace Game_66 {

namespace {

using tb::Color;

// Smoothstep from 0 at e0 to 1 at e1. With e0 above e1 it falls instead, as the grout uses it; the
// two must differ, since their difference is the divisor.
float Smooth(float e0, float e1, float x) {
    const float t = tb::Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// Samples at pixel centres, so with size 128 the first u is 0.5 / 128 and neither 0 nor 1 is ever
// passed to fn.
std::shared_ptr<tb::Texture2D> Paint(int size, bool repeat, const std::function<Color(float, float)>& fn) {
    std::vector<Color> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            pixels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                fn((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                   (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
        }
    }
    auto texture = tb::Texture2D::Create(size, size);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    if (repeat) texture->SetWrap(tb::Texture::Wrap::Repeat);
    texture->SetPixels(pixels);
    texture->Apply(true);
    return texture;
}

}  // namespace

std::shared_ptr<tb::Texture2D> TileTexture() {
    // Two rows of brick-laid tiles per repeat, so it tiles seamlessly.
    return Paint(128, true, [](float u, float v) {
        const float rows = 2.0f, row = std::floor(v * rows);
        // Odd rows move by half a tile. At u = v = 0.75 the row is 1, cu is 0.25 and cv is 0.5.
        const float cu = std::fmod(u * 1.0f + (std::fmod(row, 2.0f) * 0.5f), 1.0f);
        const float cv = v * rows - row;
        // A tile is 1 wide but 0.5 high in UV, so the vertical distances are halved to give the
        // grout the same width on all sides.
        const float edge = std::min({cu, 1.0f - cu, (cv)*0.5f, (1.0f - cv) * 0.5f});
        const float grout = Smooth(0.025f, 0.012f, edge);
        const float shine = 0.04f * (1.0f - cv);
        Color c = Color(0.94f + shine, 0.95f + shine, 0.95f + shine);
        return Color::Lerp(c, Color(0.78f, 0.76f, 0.74f), grout);
    });
}

std::shared_ptr<tb::Texture2D> MarbleTexture() {
    return Paint(256, false, [](float u, float v) {
        const float t =
            std::sin((u * 2.0f + v * 1.3f) * 9.0f + 5.0f * tb::Mathf::PerlinNoise(u * 4.0f, v * 4.0f));
        // Only the crests of the wave, where its size passes 0.9, become veins; the noise in the
        // phase makes them wander.
        const float vein = Smooth(0.9f, 1.0f, std::fabs(t));
        return Color::Lerp(Color(0.90f, 0.90f, 0.91f), Color(0.70f, 0.70f, 0.74f), 0.6f * vein);
    });
}

std::shared_ptr<tb::Texture2D> WoodTexture() {
    return Paint(256, false, [](float u, float v) {
        // The phase runs through 40 half waves over v, giving about 20 grain lines that lie along
        // u.
        const float grain =
            std::sin((v * 40.0f + 6.0f * tb::Mathf::PerlinNoise(u * 3.0f, v * 6.0f)) * 3.14159f);
        const float fine = tb::Mathf::PerlinNoise(u * 60.0f, v * 4.0f);
        return Color::Lerp(Color(0.78f, 0.58f, 0.36f), Color(0.88f, 0.70f, 0.48f),
                           0.5f + 0.35f * grain + 0.15f * (fine - 0.5f));
    });
}

std::shared_ptr<tb::Mesh> TileWall(float width, float height) {
    const float w = 0.5f * width, h = 0.5f * height, repeat = 1.5f;
    auto mesh = tb::Mesh::Create("TileWall");
    mesh->SetVertices({{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}});
    mesh->SetNormals(std::vector<tb::Vector3>(4, {0, 0, -1}));
    // An 18 by 12 wall gets UVs up to 12 and 8, which needs a texture with repeat wrap.
    mesh->SetUV({{0, 0}, {0, height / repeat}, {width / repeat, height / repeat}, {width / repeat, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateTangents();
    return mesh;
}

}  // namespace Game_66
