/*
 * Builds the flower's petals and the grass as meshes coloured through their vertices. Both
 * functions fill plain arrays, hand them to a new mesh and then have its normals and bounds worked
 * out, which must wait until the vertices and triangles are in. A petal follows from its arguments
 * alone; the grass is scattered by a generator started from the given seed.
 */
#include "toys/Game_28/FlowerArt.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/Rng.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"

namespace Game_28::FlowerArt {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

namespace {

// Blends without clamping `t`, so callers keep it between 0 and 1. The result is opaque whatever
// the alpha of the inputs.
Color Mix(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
}

}  // namespace

// A grid of 13 rows by 9 columns, 117 vertices, with `u` running from root to tip and `v` from -1
// to 1 across.
std::shared_ptr<tb::Mesh> Petal(float base, float length, float width, float cup, Color root, Color tip) {
    constexpr int kAlong = 12, kAcross = 8;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<uint32_t> triangles;
    for (int i = 0; i <= kAlong; ++i) {
        // The width formula below has one power that is zero at the root and one that is zero at
        // the tip. The 0.012 added to it keeps both end rows a sliver wide, so their triangles do
        // not shrink to nothing. The widest place is at u = 0.55 / 0.97, about 0.57.
        const float u = static_cast<float>(i) / kAlong;
        // A teardrop: narrow at the root, widest past the middle, rounded at the tip.
        const float half = 0.5f * width * 1.55f * std::pow(u, 0.55f) * std::pow(1.0f - u, 0.42f) + 0.012f;
        for (int j = 0; j <= kAcross; ++j) {
            const float v = static_cast<float>(j) / kAcross * 2.0f - 1.0f;
            const float x = v * half;
            // Two bends are added: the v * v term lifts the sides, more where the petal is wide,
            // and the u * u term lifts the tip. A cup of 0 gives a flat sheet.
            const float z = -cup * (v * v * half * 2.2f + 0.35f * u * u);
            vertices.emplace_back(x, base + u * length, z);
            // A faint vein down the middle, lighter toward the rim.
            const float vein = 0.08f * std::exp(-v * v * 60.0f) * (1.0f - u);
            // The rim reaches the full tip colour at u = 1, while the middle stops at 0.75 of the
            // way, so the centre line stays closer to the root colour.
            Color c = Mix(root, tip, std::pow(u, 0.8f) * (0.75f + 0.25f * std::fabs(v)));
            c = Mix(c, Color(1, 1, 1), vein);
            colors.push_back(c);
            uv.emplace_back(0.5f * (v + 1.0f), u);
        }
    }
    const auto row = static_cast<uint32_t>(kAcross + 1);
    for (uint32_t i = 0; i < static_cast<uint32_t>(kAlong); ++i) {
        for (uint32_t j = 0; j < static_cast<uint32_t>(kAcross); ++j) {
            // `b` is the next vertex across, `c` the next along. The first square has corners 0,
            // 1, 9 and 10 and gives triangles 0-9-1 and 1-9-10. Both wind the same way, with
            // normals toward -z, the viewer's side; swapping two indices in one would turn its
            // face away.
            const uint32_t a = i * row + j, b = a + 1, c = a + row, d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
    auto mesh = tb::Mesh::Create("Petal");
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// All the randomness comes from one generator in sequence, so an added or moved draw changes all
// the grass after it. With no tufts the mesh is empty.
std::shared_ptr<tb::Mesh> Grass(float halfX, float depth, int tufts, unsigned seed) {
    tb::Rng rng(seed);
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;
    for (int t = 0; t < tufts; ++t) {
        const Vector3 at(rng.Range(-halfX, halfX), 0.0f, rng.Range(0.0f, depth));
        const int blades = 5 + rng.Range(0, 4);
        for (int b = 0; b < blades; ++b) {
            const float turn = rng.Range(0.0f, 2.0f * tb::Mathf::PI);
            const float lean = rng.Range(0.05f, 0.35f);
            const float h = rng.Range(0.18f, 0.42f);
            const float w = rng.Range(0.025f, 0.045f);
            // The base runs along (cos, sin) and the lean below along (sin, -cos), at a right
            // angle to it, so a blade bends across its flat side. The lean grows with the height:
            // 0.2 on a blade 0.3 high moves the tip by 0.06.
            const Vector3 side(std::cos(turn) * w, 0.0f, std::sin(turn) * w);
            const Vector3 top = at + Vector3(std::sin(turn) * lean * h, h, -std::cos(turn) * lean * h);
            // Must be read before the three new vertices go in, as it is the index of the first of
            // them.
            const auto first = static_cast<uint32_t>(vertices.size());
            vertices.insert(vertices.end(), {at - side, at + side, top});
            const Color dark(0.16f, 0.38f, 0.12f), light(0.50f, 0.74f, 0.28f);
            const Color tipColour = Mix(light, Color(0.72f, 0.82f, 0.36f), rng.Range(0.0f, 0.6f));
            colors.insert(colors.end(), {dark, dark, tipColour});
            triangles.insert(triangles.end(), {first, first + 2, first + 1});
        }
    }
    auto mesh = tb::Mesh::Create("Grass");
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace Game_28::FlowerArt
