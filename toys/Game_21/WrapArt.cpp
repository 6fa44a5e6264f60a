/*
 * Builds the bubble wrap's meshes, materials and felt texture in code and keeps no state between
 * calls. BubbleMesh computes a film ring and a domed cap. CrumpledMesh copies that mesh's
 * vertices, moves those of the dome and reuses its triangles, so a change to the first mesh's
 * layout carries into the second. The random detail comes from generators seeded inside each call,
 * so the same seed and input give the same result.
 */
#include "toys/Game_21/WrapArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Rng.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace Game_21::WrapArt {

namespace {

constexpr int kSegments = 20;
// Steps from the dome's base to its apex: the base is step 0 and the apex step 6, which leaves
// five rings for the loop to add between them.
constexpr int kRings = 6;

}  // namespace

// Two flat rings, five dome rings and the apex make 7 * 20 + 1 = 141 vertices; the strips and the
// cap make 6 * 40 + 20 = 260 triangles.
std::shared_ptr<tb::Mesh> BubbleMesh() {
    std::vector<tb::Vector3> v;
    // Rings from the film's outer edge in to the dome's top: the flange, the base, then the dome
    // as a spherical cap.
    const float a = kBubbleRadius, h = kBubbleHeight;
    // Radius of the sphere through the base circle and the apex. With a = 0.8 and h = 0.5 it is
    // 0.89, so the centre lies at y = -0.39 and the base at about 0.45 radians. The height must
    // not be zero.
    const float sphere = (a * a + h * h) / (2.0f * h);
    const float centreY = h - sphere;
    const float start = std::atan2(-centreY, a);
    std::vector<std::pair<float, float>> rings = {{a + kFlange, 0.0f}, {a, 0.0f}};
    for (int i = 1; i < kRings; ++i) {
        const float ang = start + (0.5f * tb::Mathf::PI - start) * static_cast<float>(i) / kRings;
        rings.emplace_back(sphere * std::cos(ang), centreY + sphere * std::sin(ang));
    }
    for (const auto& [r, y] : rings) {
        for (int s = 0; s < kSegments; ++s) {
            const float phi = 2.0f * tb::Mathf::PI * static_cast<float>(s) / kSegments;
            v.emplace_back(r * std::cos(phi), y, r * std::sin(phi));
        }
    }
    const auto apex = static_cast<uint32_t>(v.size());
    v.emplace_back(0.0f, h, 0.0f);

    // Clockwise seen from above (+Y), the front of this left-handed world.
    std::vector<uint32_t> tri;
    const auto n = static_cast<uint32_t>(kSegments);
    for (uint32_t k = 0; k + 1 < rings.size(); ++k) {
        for (uint32_t s = 0; s < n; ++s) {
            // The last segment wraps to the ring's first vertex, so no seam vertex is doubled and
            // the normals blend right round.
            const uint32_t s1 = (s + 1) % n;
            const uint32_t a0 = k * n + s, a1 = k * n + s1, b0 = (k + 1) * n + s, b1 = (k + 1) * n + s1;
            tri.insert(tri.end(), {a0, b0, a1, a1, b0, b1});
        }
    }
    const uint32_t top = static_cast<uint32_t>(rings.size() - 1) * n;
    for (uint32_t s = 0; s < n; ++s) tri.insert(tri.end(), {top + s, apex, top + (s + 1) % n});

    auto mesh = tb::Mesh::Create("WrapBubble");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(tri));
    mesh->RecalculateNormals();
    mesh->MarkDynamic();
    return mesh;
}

std::shared_ptr<tb::Mesh> CrumpledMesh(const tb::Mesh& bubble, uint32_t seed) {
    tb::Rng rng(seed);
    const float phase = rng.Range(0.0f, 6.28f);
    // A whole number of folds makes the creases meet where atan2 jumps from pi to -pi; a fraction
    // would tear a step into the dome there.
    const float folds = static_cast<float>(rng.Range(4, 7));
    std::vector<tb::Vector3> v = bubble.Vertices();
    for (tb::Vector3& p : v) {
        const float r = std::sqrt(p.x * p.x + p.z * p.z);
        if (r >= kBubbleRadius - 1e-4f) continue;  // the film stays
        const float t = 1.0f - r / kBubbleRadius;  // 0 at the base, 1 at the top
        const float theta = std::atan2(p.z, p.x);
        // Radial creases, strongest part-way up, plus a little of the dome's height left over.
        const float crease = std::sin(folds * theta + phase + 5.0f * t) * std::sin(tb::Mathf::PI * t);
        // At the apex t is 1 and the crease fades to zero, so the height there is 0.07, give or
        // take 0.015.
        p.y = 0.07f * t + 0.08f * crease + rng.Range(-0.015f, 0.015f);
        const float spread = 1.0f + 0.05f * t * (1.0f + crease);
        p.x *= spread;
        p.z *= spread;
        // The spread moves a vertex outward by a tenth at most; this limit of 0.78 keeps the folds
        // inside the base ring at 0.8.
        if (std::sqrt(p.x * p.x + p.z * p.z) > kBubbleRadius - 0.02f) {
            const float k = (kBubbleRadius - 0.02f) / std::sqrt(p.x * p.x + p.z * p.z);
            p.x *= k;
            p.z *= k;
        }
    }
    auto mesh = tb::Mesh::Create("WrapBubblePopped");
    mesh->SetVertices(std::move(v));
    // The bubble's indices still fit because the vertices were moved but not added, dropped or
    // reordered.
    mesh->SetTriangles(bubble.Triangles());
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<tb::Material> BubbleMaterial(tb::Color tint) {
    auto m = tb::Material::Create("Transparent");
    m->SetColor("_Color", tint);
    m->SetFloat("_Glossiness", 0.8f);
    m->SetFloat("_Specular", 1.4f);
    m->SetColor("_RimColor", tb::Color(1.0f, 1.0f, 1.0f, 0.8f));
    m->SetFloat("_RimPower", 2.2f);
    m->SetInt("_Cull", 0);
    return m;
}

std::shared_ptr<tb::Material> FilmMaterial(tb::Color tint) {
    auto m = tb::Material::Create("Transparent");
    m->SetColor("_Color", tb::Color(tint.r, tint.g, tint.b, tint.a * 0.55f));
    m->SetFloat("_Glossiness", 0.8f);
    m->SetFloat("_Specular", 0.5f);
    m->SetColor("_RimColor", tb::Color(1.0f, 1.0f, 1.0f, 0.2f));
    return m;
}

std::shared_ptr<tb::Texture2D> FeltTexture() {
    constexpr int kSize = 128;
    // The fixed seed gives the same grain at every call.
    tb::Rng rng(2101);
    // Fibres: short strokes of lighter and darker grey laid at random over a mid grey.
    std::vector<float> shade(kSize * kSize, 0.0f);
    for (int k = 0; k < 2600; ++k) {
        const float x0 = rng.Range(0.0f, static_cast<float>(kSize)),
                    y0 = rng.Range(0.0f, static_cast<float>(kSize));
        const float ang = rng.Range(0.0f, 6.28f), len = rng.Range(3.0f, 9.0f), value = rng.Range(-1.0f, 1.0f);
        for (float s = 0.0f; s < len; s += 0.5f) {
            // Strokes that run off one edge come back at the opposite one, which lets the texture
            // tile without a seam. The second modulo is for negative values: -3 becomes 125.
            const int x = (static_cast<int>(x0 + std::cos(ang) * s) % kSize + kSize) % kSize;
            const int y = (static_cast<int>(y0 + std::sin(ang) * s) % kSize + kSize) % kSize;
            shade[static_cast<size_t>(y * kSize + x)] += value * 0.35f;
        }
    }
    auto texture = tb::Texture2D::Create(kSize, kSize);
    std::vector<tb::Color> pixels(shade.size());
    for (size_t i = 0; i < shade.size(); ++i) {
        // However many strokes cross a pixel, tanh holds their sum within one, so the grey stays
        // between 0.485 and 0.635.
        const float g =
            std::clamp(0.56f + 0.06f * std::tanh(shade[i]) + rng.Range(-0.015f, 0.015f), 0.0f, 1.0f);
        pixels[i] = tb::Color(g, g * 1.01f, g * 1.04f, 1.0f);
    }
    texture->SetPixels(pixels);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    texture->Apply(true);
    return texture;
}

}  // namespace Game_21::WrapArt
