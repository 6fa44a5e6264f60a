/*
 * Computes the flower's meshes from formulas. Petals, leaves and grass blades are grids made by
 * Sheet, which asks a function for the position and colour at (u, v) and then joins the points
 * into triangles. The dome and the calyx start from a lathed profile and add many small parts, the
 * calyx reusing Leaf for its sepals. Those two and the grass end as one merged mesh each. Nothing
 * is kept between calls, and the grass draws its randomness from the seed it is given.
 */
#include "toys/Game_28/FlowerModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/base/Rng.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"

namespace Game_28::FlowerModel {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

constexpr float kPi = 3.14159265f;

// An S-shaped ramp from 0 at `a` to 1 at `b`, flat outside them. Smooth(0.12, 0.8, 0.46) has t =
// 0.5 and gives 0.5. `a` and `b` must differ, since their difference is the divisor.
float Smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// `t` is not clamped, so callers keep it within 0 to 1; the result is opaque whatever alpha came
// in.
Color Mix(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
}

Color Scaled(Color c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, 1.0f);
}

struct SheetPoint {
    Vector3 position;
    Color color;
};

// A grid over u in [0, 1] (rows) and v in [-1, 1] (columns), placed and coloured by `at`, its
// front toward `front` (the shader lights the back side as well).
std::shared_ptr<tb::Mesh> Sheet(const char* name, int rows, int columns, Vector3 front,
                                const std::function<SheetPoint(float u, float v)>& at) {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    for (int i = 0; i <= rows; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(rows);
        for (int j = 0; j <= columns; ++j) {
            const float v = -1.0f + 2.0f * static_cast<float>(j) / static_cast<float>(columns);
            const SheetPoint p = at(u, v);
            vertices.push_back(p.position);
            colors.push_back(p.color);
            uv.emplace_back(0.5f + 0.5f * v, u);
        }
    }
    std::vector<uint32_t> triangles;
    // Must match the order the points were pushed in: row by row, columns + 1 to a row. With 10
    // columns, index(2, 3) is 25.
    const auto index = [columns](int i, int j) { return static_cast<uint32_t>(i * (columns + 1) + j); };
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            uint32_t a = index(i, j), b = index(i + 1, j), c = index(i + 1, j + 1), d = index(i, j + 1);
            // Clockwise from the front: the face normal Cross(b − a, c − a) faces it.
            const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[d] - vertices[a]);
            // Swapping the two side corners reverses both triangles of the cell at once. A cell
            // whose normal is square to `front` gives 0 and keeps its order.
            if (Vector3::Dot(n, front) < 0.0f) std::swap(b, d);
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    }
    auto mesh = tb::Mesh::Create(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

tb::Matrix4x4 Place(Vector3 position, tb::Quaternion rotation, Vector3 scale = Vector3::one()) {
    return tb::Matrix4x4::TRS(position, rotation, scale);
}

}  // namespace

std::shared_ptr<tb::Mesh> Petal(float length, float width, Color tip) {
    const Color base(1.0f, 0.99f, 0.97f);
    return Sheet("flower.petal", 16, 10, Vector3::up(), [=](float u, float v) {
        // Narrow at the base, widest two thirds out, a blunt round end.
        const float half = 0.5f * width * std::pow(std::sin(kPi * std::pow(u, 0.78f)), 0.62f);
        const float x = v * half;
        // Cupped across, the end lifting a little, a soft ripple along the rim.
        const float cup = 0.16f * width * v * v * std::sqrt(std::sin(kPi * std::min(u, 0.999f)) + 0.05f);
        const float lift = 0.09f * length * u * u;
        const float ripple = 0.012f * length * std::sin(u * 17.0f) * v * v;
        const float blush = Smooth(0.12f, 0.8f, u);
        // The cosine peaks at v = 0, ±0.4 and ±0.8, making five veins; the tenth power keeps them
        // thin. They darken by 7% at most and fade in between u = 0.1 and 0.5.
        const float vein =
            1.0f - 0.07f * std::pow(std::abs(std::cos(v * kPi * 2.5f)), 10.0f) * Smooth(0.1f, 0.5f, u);
        const float rim = 1.0f - 0.06f * v * v * u;
        return SheetPoint{{x, cup + lift + ripple, u * length}, Scaled(Mix(base, tip, blush), vein * rim)};
    });
}

std::shared_ptr<tb::Mesh> Leaf(float length, float width) {
    const Color light(0.45f, 0.78f, 0.30f);
    const Color deep(0.20f, 0.52f, 0.20f);
    // Eight columns, an even count, put a line of vertices on v = 0. With an odd count no vertex
    // would lie on the midrib, and both its crease and its dark line would be lost.
    return Sheet("flower.leaf", 18, 8, Vector3::up(), [=](float u, float v) {
        const float half = 0.5f * width * std::pow(std::sin(kPi * std::pow(u, 0.9f)), 0.85f);
        const float x = v * half;
        // Folded up along the midrib; rising from the stalk, then drooping toward the tip.
        const float fold = 0.35f * std::abs(x);
        // The sine lifts and the square pulls down: about 0.28 of the length at u = 0.5, about
        // 0.025 at u = 1.
        const float arc = 0.32f * length * std::sin(kPi * 0.85f * u) - 0.12f * length * u * u;
        const float midrib = 1.0f - 0.25f * std::exp(-std::pow(v * 7.0f, 2.0f));
        // Taking |v| mirrors the veins about the midrib, each leaning tipward as it runs out. Nine
        // fit along the leaf, so 18 rows give one row on a vein and one between; fewer would blur
        // them, as colour is held only at vertices.
        const float veins =
            1.0f - 0.06f * std::pow(std::abs(std::sin((u * 9.0f - std::abs(v) * 1.5f) * kPi)), 8.0f);
        const Color c = Mix(deep, light, 0.35f + 0.5f * std::abs(v) + 0.15f * u);
        return SheetPoint{{x, fold + arc, u * length}, Scaled(c, midrib * veins)};
    });
}

std::shared_ptr<tb::Mesh> Centre(float radius, float height) {
    std::vector<Vector2> profile;
    // A skirt below the rim, so the petals seem to grow from under the dome.
    profile.emplace_back(0.0f, -0.16f);
    profile.emplace_back(radius * 0.9f, -0.15f);
    for (int i = 0; i <= 12; ++i) {
        const float a = 0.5f * kPi * static_cast<float>(i) / 12.0f;
        profile.emplace_back(radius * std::cos(a), height * std::sin(a));
    }
    // The cosine of a rounded quarter turn is not exactly zero, so the last point is put on the
    // axis to close the dome.
    profile.back().x = 0.0f;
    std::vector<tb::MeshPart> parts;
    parts.push_back(
        {tb::ProceduralMesh::Lathe(profile, 40), tb::Matrix4x4::identity(), Color(0.98f, 0.74f, 0.16f), 0});
    // Disc florets in a sunflower spiral: green-gold buds in the middle, open gold ones outside.
    const auto bud = tb::ProceduralMesh::UvSphere(0.5f, 8, 5);
    constexpr int kFlorets = 150;
    for (int i = 0; i < kFlorets; ++i) {
        // The square root spreads the florets evenly over the disc; a plain `k` would crowd the
        // middle. The first sits at about 0.05 of the radius, the last at about 0.93, just inside
        // the rim.
        const float k = (static_cast<float>(i) + 0.5f) / static_cast<float>(kFlorets);
        const float r = 0.93f * radius * std::sqrt(k);
        // About 137.5 degrees from one floret to the next, so they do not line up in spokes.
        const float a = static_cast<float>(i) * 2.39996f;
        const float s = r / radius;
        // The same ellipse as the profile above, which puts each floret's centre on the dome.
        const float y = height * std::sqrt(std::max(0.0f, 1.0f - s * s));
        const float size = radius * (0.085f + 0.04f * k);
        const Color c = Mix(Color(0.70f, 0.74f, 0.22f), Color(1.0f, 0.66f, 0.10f), Smooth(0.05f, 0.7f, k));
        parts.push_back({bud,
                         Place({r * std::cos(a), y, r * std::sin(a)}, tb::Quaternion::identity(),
                               Vector3(size, size * 0.8f, size)),
                         c, 0});
    }
    return tb::MergeMeshes(parts, "flower.centre");
}

std::shared_ptr<tb::Mesh> Calyx(float radius) {
    std::vector<tb::MeshPart> parts;
    const std::vector<Vector2> bulb = {{0.0f, -0.5f * radius},
                                       {0.22f * radius, -0.42f * radius},
                                       {0.62f * radius, -0.12f * radius},
                                       {0.7f * radius, 0.0f},
                                       {0.0f, 0.0f}};
    parts.push_back(
        {tb::ProceduralMesh::Lathe(bulb, 24), tb::Matrix4x4::identity(), Color(0.36f, 0.64f, 0.26f), 0});
    const auto sepal = Leaf(radius * 1.1f, radius * 0.45f);
    for (int i = 0; i < 5; ++i) {
        // Sepals at 18, 90, 162, 234 and 306 degrees. The 200 degree tip applies first and turns
        // the leaf's front downward, then the yaw spreads the five; in the other order the ring
        // would tip over as one.
        const float a = 72.0f * static_cast<float>(i) + 18.0f;
        parts.push_back({sepal,
                         Place({0.0f, -0.05f * radius, 0.0f}, tb::Quaternion::Euler(0.0f, a, 0.0f) *
                                                                  tb::Quaternion::Euler(200.0f, 0.0f, 0.0f)),
                         std::nullopt, 0});
    }
    return tb::MergeMeshes(parts, "flower.calyx");
}

std::shared_ptr<tb::Mesh> Grass(float width, float depth, float clearing, int tufts, unsigned seed) {
    tb::Rng rng(seed);
    const Color root(0.22f, 0.50f, 0.20f);
    std::vector<tb::MeshPart> parts;
    std::vector<std::shared_ptr<tb::Mesh>> blades;
    // Four blade shapes, bent from 0.15 to 0.51, are shared by all the tufts.
    for (int k = 0; k < 4; ++k) {
        const float bend = 0.15f + 0.12f * static_cast<float>(k);
        const Color tip =
            Mix(Color(0.52f, 0.82f, 0.34f), Color(0.70f, 0.88f, 0.40f), 0.3f * static_cast<float>(k));
        blades.push_back(Sheet("flower.blade", 5, 1, Vector3::back(), [=](float u, float v) {
            const float half = 0.045f * (1.0f - u);
            return SheetPoint{{v * half, u, bend * u * u}, Mix(root, tip, u)};
        }));
    }
    for (int t = 0; t < tufts; ++t) {
        Vector3 at;
        // Draws again until the tuft's middle is outside the clearing. The clearing must be
        // smaller than the distance from the origin to a corner of the patch, or this loop never
        // ends; a clearing of 0 rejects nothing.
        do {
            at = Vector3(rng.Range(-0.5f, 0.5f) * width, 0.0f, rng.Range(-0.5f, 0.5f) * depth);
        } while (Vector2(at.x, at.z).Magnitude() < clearing);
        // The integer range leaves out its upper end, so a tuft has 5 to 9 blades.
        const int count = 5 + rng.Range(0, 5);
        for (int b = 0; b < count; ++b) {
            const float h = rng.Range(0.22f, 0.5f);
            const Vector3 p = at + Vector3(rng.Range(-0.08f, 0.08f), -0.02f, rng.Range(-0.08f, 0.08f));
            const tb::Quaternion q =
                tb::Quaternion::Euler(rng.Range(-18.0f, 18.0f), rng.Range(0.0f, 360.0f), 0.0f);
            // Height and bend scale together while the width stays, so short blades are not
            // thinner. The range's upper end must equal the number of shapes in `blades`.
            parts.push_back({blades[static_cast<size_t>(rng.Range(0, 4))], Place(p, q, Vector3(1.0f, h, h)),
                             std::nullopt, 0});
        }
    }
    return tb::MergeMeshes(parts, "flower.grass");
}

}  // namespace Game_28::FlowerModel
