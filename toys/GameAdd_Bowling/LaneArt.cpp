/*
 * Makes the bowling toy's meshes, materials and collision sounds in code, from constants and a few
 * size arguments. The pin's shapes all start from one table, kProfileInches: RadiusAt interpolates
 * it, Band cuts it at the stripe edges for the visible mesh, PinProfile hands it whole to the
 * collider hull, and PinCentreOfMass integrates it for the offset that lowers both meshes. A
 * change to the table therefore moves the look, the collider and the origin together. The lane
 * marks and the curtain are built triangle by triangle and then turned to face the right way.
 */
#include "toys/GameAdd_Bowling/LaneArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/audio/synth/Synth.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/PatternTexture.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"

namespace GameAdd_Bowling {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

// Inches of a regulation pin, drawn twice life size.
constexpr float kInch = 2.0f * 0.0254f;

// (radius, height) in inches, base to crown. The base is a little wider than a real pin's, so
// the toy's pins stand firm on the deck and still topple at a touch.
constexpr std::array<Vector2, 22> kProfileInches = {{
    {1.15f, 0.0f},  {1.32f, 0.3f},   {1.48f, 0.75f},  {1.76f, 1.5f}, {2.01f, 2.25f},  {2.26f, 3.375f},
    {2.383f, 4.5f}, {2.28f, 5.875f}, {1.95f, 7.25f},  {1.65f, 8.0f}, {1.42f, 8.625f}, {1.12f, 9.4f},
    {0.92f, 10.0f}, {0.93f, 10.6f},  {1.05f, 11.2f},  {1.2f, 12.0f}, {1.27f, 12.8f},  {1.24f, 13.5f},
    {1.05f, 14.2f}, {0.72f, 14.7f},  {0.32f, 14.95f}, {0.0f, 15.0f},
}};

// The neck's two red stripes, as heights in inches.
constexpr std::array<std::array<float, 2>, 2> kStripesInches = {{{9.05f, 9.4f}, {9.75f, 10.1f}}};

// The profile's radius at height y (inches), between its points.
float RadiusAt(float y) {
    // Finds the first segment whose upper end is at or above y and interpolates along it: 9.05
    // lies between (1.42, 8.625) and (1.12, 9.4), so the result is about 1.26. The points must
    // stay in rising order of height for this search to work.
    for (size_t i = 1; i < kProfileInches.size(); ++i) {
        const Vector2 a = kProfileInches[i - 1], b = kProfileInches[i];
        if (y <= b.y) return a.x + (b.x - a.x) * (y - a.y) / std::max(b.y - a.y, 1e-6f);
    }
    return 0.0f;
}

// The profile between two heights (inches), closed on the axis where it starts at the base or
// reaches the crown.
std::vector<Vector2> Band(float from, float to) {
    std::vector<Vector2> points;
    // The extra point on the axis closes the flat base; a band cut higher up stays an open ring,
    // whose edges meet those of its neighbours.
    if (from <= 0.0f) points.emplace_back(0.0f, 0.0f);
    points.emplace_back(RadiusAt(from), from);
    for (const Vector2& p : kProfileInches) {
        // Both comparisons are strict because the ends are added separately: the cut at 9.4 is
        // also a point of the table and would otherwise appear twice.
        if (p.y > from && p.y < to) points.push_back(p);
    }
    points.emplace_back(RadiusAt(to), to);
    for (Vector2& p : points) p = p * kInch;
    return points;
}

// Lowers the mesh by the height of the centre of mass, so that its origin moves from the base to
// the pin's balance point. Merging a single part serves to apply that shift.
std::shared_ptr<tb::Mesh> Centred(std::shared_ptr<tb::Mesh> mesh, const char* name) {
    const tb::MeshPart part{.mesh = std::move(mesh),
                            .transform = tb::Matrix4x4::Translate({0.0f, -PinCentreOfMass(), 0.0f})};
    return tb::MergeMeshes(std::span(&part, 1), name);
}

// Triangles facing up (+Y), whichever way the engine winds them.
void FaceUp(tb::Mesh& mesh) {
    mesh.RecalculateNormals();
    // Only the first normal is tested and then every triangle is turned, so the caller must have
    // given all of them the same winding. Swapping two corners reverses a triangle, and the
    // normals are computed again to follow it.
    if (!mesh.Normals().empty() && mesh.Normals()[0].y < 0.0f) {
        std::vector<uint32_t>& t = mesh.EditTriangles();
        for (size_t i = 0; i + 2 < t.size(); i += 3) std::swap(t[i + 1], t[i + 2]);
        mesh.RecalculateNormals();
    }
}

}  // namespace

std::vector<Vector2> PinProfile() {
    std::vector<Vector2> points;
    points.emplace_back(0.0f, 0.0f);
    for (const Vector2& p : kProfileInches) points.push_back(p * kInch);
    return points;
}

float PinCentreOfMass() {
    // A solid of revolution: slices of area pi r^2, weighted by their height.
    double volume = 0.0, moment = 0.0;
    // Pi and the slice thickness are the same in both sums and cancel in the division, so they are
    // left out. Each slice is 15 / 600 = 0.025 inches thick and sampled at its middle. The
    // quotient is in inches until kInch turns it into world units.
    const int steps = 600;
    const float top = kProfileInches.back().y;
    for (int i = 0; i < steps; ++i) {
        const float y = (static_cast<float>(i) + 0.5f) * top / steps;
        const double area = static_cast<double>(RadiusAt(y)) * RadiusAt(y);
        volume += area;
        moment += area * y;
    }
    return static_cast<float>(moment / volume) * kInch;
}

std::shared_ptr<tb::Mesh> PinMesh() {
    const Color white(0.97f, 0.96f, 0.93f), red(0.86f, 0.10f, 0.12f);
    // The cuts come to 0, 9.05, 9.4, 9.75, 10.1 and 15, which makes five bands. Those with an odd
    // index are the stripes and turn red. This holds only while the stripes are listed from the
    // bottom up and do not overlap.
    std::vector<float> cuts = {0.0f};
    for (const auto& stripe : kStripesInches) cuts.insert(cuts.end(), stripe.begin(), stripe.end());
    cuts.push_back(kProfileInches.back().y);
    std::vector<tb::MeshPart> parts;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const std::vector<Vector2> band = Band(cuts[i], cuts[i + 1]);
        parts.push_back({.mesh = tb::ProceduralMesh::Lathe(band, 40),
                         .transform = tb::Matrix4x4::Translate({0.0f, -PinCentreOfMass(), 0.0f}),
                         .color = i % 2 == 1 ? red : white});
    }
    return tb::MergeMeshes(parts, "BowlingPin");
}

std::shared_ptr<tb::Mesh> PinHullMesh() {
    return Centred(tb::ProceduralMesh::Lathe(PinProfile(), 16), "BowlingPinHull");
}

std::shared_ptr<tb::Material> PinMaterial() {
    auto m = toykit::PlasticMaterial(Color::white(), 0.82f);
    m->SetFloat("_Specular", 0.6f);
    return m;
}

std::shared_ptr<tb::Material> BallMaterial() {
    auto skin = toykit::MakePatternTexture({.name = "bowling ball",
                                            .pattern = toykit::Pattern::Marble,
                                            .base = Color(0.04f, 0.10f, 0.38f),
                                            .accent = Color(0.30f, 0.52f, 0.95f),
                                            .width = 512,
                                            .height = 256,
                                            .seed = 23});
    // Two finger holes side by side and the thumb hole below them, a little above the equator.
    struct Hole {
        float u, v, radius;
    };
    const Hole holes[] = {{0.232f, 0.66f, 0.022f}, {0.268f, 0.66f, 0.022f}, {0.25f, 0.57f, 0.026f}};
    // Turns world lengths into pixels: the width goes once round the ball, so 512 / (2 pi * 0.22)
    // is about 370 pixels per unit, and a finger hole of 0.022 gets a radius of about 8 pixels.
    // The same factor serves vertically because the texture is twice as wide as it is high.
    const float perUnit = static_cast<float>(skin->Width()) / (2.0f * tb::Mathf::PI * kBallRadius);
    for (const Hole& h : holes) {
        const float cx = h.u * skin->Width(), cy = h.v * skin->Height(), r = h.radius * perUnit;
        // The margin of 3 pixels leaves room for the lip outside the hole. Nothing clamps x and y
        // here, so a hole has to stay that far from the texture's edges.
        for (int y = static_cast<int>(cy - r - 3); y <= static_cast<int>(cy + r + 3); ++y) {
            for (int x = static_cast<int>(cx - r - 3); x <= static_cast<int>(cx + r + 3); ++x) {
                const float d =
                    std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                const float inside = std::clamp(r - d, 0.0f, 1.0f);
                const float lip = std::clamp(1.5f - std::fabs(d - r), 0.0f, 1.0f) * 0.5f;
                Color c = skin->GetPixel(x, y);
                // The lip goes on before the hole, so the dark fill covers its inner part and a
                // light ring remains round the outside.
                c = Color::Lerp(c, Color(0.55f, 0.65f, 0.90f), lip);
                c = Color::Lerp(c, Color(0.01f, 0.01f, 0.03f), inside);
                skin->SetPixel(x, y, c);
            }
        }
    }
    skin->Apply();
    auto m = toykit::SurfaceMaterial(
        std::move(skin), {.glossiness = 0.92f, .specular = 0.9f, .rim = Color(0.6f, 0.7f, 1.0f, 0.22f)});
    return m;
}

std::shared_ptr<tb::Material> LaneMaterial(float tilesAcross, float tilesAlong) {
    // Thirteen boards to a tile: the scene repeats it three times across, which gives the 39
    // boards that LaneMarksMesh divides the width by.
    auto wood = toykit::MakeWoodTexture({.name = "maple lane",
                                         .light = Color(0.94f, 0.74f, 0.48f),
                                         .dark = Color(0.78f, 0.53f, 0.30f),
                                         .width = 128,
                                         .height = 512,
                                         .boards = 13,
                                         .rings = 2.5f,
                                         .figure = 0.9f,
                                         .boardTone = 0.07f,
                                         .seam = 0.22f,
                                         .seed = 8});
    // The polish: seen at a grazing angle, far down the lane, the boards catch the room's light.
    auto m = toykit::SurfaceMaterial(std::move(wood), {.tiling = tb::Vector2(tilesAcross, tilesAlong),
                                                       .glossiness = 0.85f,
                                                       .specular = 0.5f,
                                                       .rim = Color(1.0f, 0.92f, 0.80f, 0.32f),
                                                       .rimPower = 3.0f});
    return m;
}

std::shared_ptr<tb::Mesh> LaneMarksMesh(float arrowsZ, float dotsZ, float foulZ, float laneWidth) {
    std::vector<Vector3> v;
    std::vector<uint32_t> t;
    // Just above the boards at y = 0, so the two surfaces do not flicker through each other.
    const float y = 0.003f;
    auto tri = [&](Vector3 a, Vector3 b, Vector3 c) {
        const uint32_t i = static_cast<uint32_t>(v.size());
        v.insert(v.end(), {a, b, c});
        t.insert(t.end(), {i, i + 1, i + 2});
    };
    const float board = laneWidth / 39.0f;
    auto boardX = [&](int b) { return (static_cast<float>(b) - 19.5f) * board; };
    // Seven arrows on every fifth board, the middle one farthest down the lane.
    for (int k = 0; k < 7; ++k) {
        const float x = boardX(5 + 5 * k) + 0.5f * board;
        // The factor runs 0, 1, 2, 3, 2, 1, 0, so the middle arrow lies 3 * 0.14 = 0.42 beyond the
        // outermost two.
        const float z = arrowsZ + static_cast<float>(3 - std::abs(k - 3)) * 0.14f;
        tri({x - 0.045f, y, z}, {x, y, z + 0.34f}, {x + 0.045f, y, z});
    }
    // Dots in two groups of five.
    const int dots[] = {3, 5, 8, 11, 14};
    for (int side = -1; side <= 1; side += 2) {
        for (int b : dots) {
            // Board 19 is centred on x = 0, so this comes to side * b * board and the two groups
            // mirror each other.
            const float x = side * (boardX(19 + b) + 0.5f * board);
            const float r = 0.022f;
            for (int s = 0; s < 10; ++s) {
                const float a0 = static_cast<float>(s) / 10.0f * 2.0f * tb::Mathf::PI;
                const float a1 = static_cast<float>(s + 1) / 10.0f * 2.0f * tb::Mathf::PI;
                tri({x, y, dotsZ}, {x + r * std::cos(a0), y, dotsZ + r * std::sin(a0)},
                    {x + r * std::cos(a1), y, dotsZ + r * std::sin(a1)});
            }
        }
    }
    // The foul line across the whole lane.
    const float h = 0.5f * laneWidth;
    tri({-h, y, foulZ}, {-h, y, foulZ + 0.035f}, {h, y, foulZ + 0.035f});
    tri({-h, y, foulZ}, {h, y, foulZ + 0.035f}, {h, y, foulZ});
    // Every triangle the same way up.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // The dots' fans come out with n.y below zero and are swapped here, while the arrows and
        // the foul line already point up. FaceUp judges the whole mesh by its first normal, so the
        // winding has to agree before it runs.
        const Vector3 n = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        if (n.y < 0.0f) std::swap(t[i + 1], t[i + 2]);
    }
    auto mesh = tb::Mesh::Create("LaneMarks");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    FaceUp(*mesh);
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<tb::Mesh> CurtainMesh(float width, float height) {
    const int nx = 64, ny = 6;
    const float folds = 9.0f, depth = 0.07f;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<uint32_t> t;
    for (int j = 0; j <= ny; ++j) {
        const float s = static_cast<float>(j) / ny;
        for (int i = 0; i <= nx; ++i) {
            const float r = static_cast<float>(i) / nx;
            // The folds deepen a little toward the hem, where the cloth hangs free.
            const float z = depth * (0.7f + 0.3f * s) * std::sin(r * folds * 2.0f * tb::Mathf::PI);
            // s runs from 0 at the top edge to 1 at the hem, so the cloth hangs below its origin.
            // A whole number of folds puts both side edges at z = 0.
            v.emplace_back((r - 0.5f) * width, -s * height, z);
            uv.emplace_back(r, 1.0f - s);
        }
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const uint32_t a = static_cast<uint32_t>(j * (nx + 1) + i), b = a + 1, c = a + nx + 1, d = c + 1;
            t.insert(t.end(), {a, b, c, b, d, c});
        }
    }
    auto mesh = tb::Mesh::Create("PitCurtain");
    mesh->SetVertices(std::move(v));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateNormals();
    // Facing the lane (-Z).
    float facing = 0.0f;
    // The folds tilt the normals to left and right, so their z parts are summed rather than the
    // choice resting on one of them.
    for (const Vector3& n : mesh->Normals()) facing += n.z;
    if (facing > 0.0f) {
        std::vector<uint32_t>& tris = mesh->EditTriangles();
        for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
        mesh->RecalculateNormals();
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::vector<std::shared_ptr<tb::AudioClip>> PinKnocks() {
    const float pitches[] = {0.78f, 0.92f, 1.08f, 1.26f};
    std::vector<std::shared_ptr<tb::AudioClip>> clips;
    // The count must match the pitches listed above.
    for (int i = 0; i < 4; ++i) {
        clips.push_back(tb::Synth::Knock({.seed = 2301u + static_cast<uint32_t>(i),
                                          .pitch = pitches[i],
                                          .hardness = 0.78f,
                                          .seconds = 0.35f,
                                          .name = "pin.knock." + std::to_string(i + 1)}));
    }
    return clips;
}

}  // namespace GameAdd_Bowling
