/*
 * Makes the pitch's meshes, materials and sounds in code, each call building new objects and
 * keeping no state between calls. Textures are filled texel by texel and then passed through
 * Finish; meshes come either from vertex and index lists or from simple shapes merged into one.
 * The goal's frame, stays, net and lines take their measures from PitchLayout, which is what makes
 * them meet. Variation comes from texel hashes, Perlin noise and fixed seeds rather than from a
 * random generator.
 */
#include "toys/GameAdd_Football/PitchArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "platform/audio/synth/Synth.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/GameAdd_Football/PitchLayout.h"
#include "toys/kit/ToyMaterials.h"

namespace GameAdd_Football {

namespace {

using namespace Layout;
using tb::Color;
using tb::Vector2;
using tb::Vector3;

constexpr float kPi = tb::Mathf::PI;

// A value in [0, 1) fixed by the texel.
float Hash(int x, int y) {
    // The two multipliers differ, so (x, y) and (y, x) do not mirror each other. The products
    // wrap, which is well defined for unsigned values, and the low 16 bits over 65536 reach at
    // most 65535 / 65536, so 1 is not returned.
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

// Call it after the last SetPixel, since Apply is what hands the written pixels on. Trilinear
// filtering blends between mip levels, which keeps repeated patterns smooth as they recede.
std::shared_ptr<tb::Texture2D> Finish(std::shared_ptr<tb::Texture2D> t, tb::Texture::Wrap wrap) {
    t->SetWrap(wrap);
    t->SetFilter(tb::Texture::Filter::Trilinear);
    t->Apply();
    return t;
}

// A grid of (columns + 1) x (rows + 1) points from `at(u, v)`, u and v in [0, 1], with UVs in
// net cells and triangles facing either way (the net is drawn from both sides).
void Grid(std::vector<Vector3>& v, std::vector<Vector2>& uv, std::vector<uint32_t>& t, int columns, int rows,
          const std::function<Vector3(float, float)>& at, Vector2 cells) {
    // Indices start from what the lists already hold, so several grids can share one mesh.
    const uint32_t start = static_cast<uint32_t>(v.size());
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            // Both counts are divisors here, so columns and rows must be at least 1.
            const float u = static_cast<float>(i) / columns, w = static_cast<float>(j) / rows;
            v.push_back(at(u, w));
            // The UVs count cells and run past 1, so the texture has to repeat.
            uv.emplace_back(u * cells.x, w * cells.y);
        }
    }
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // A row holds columns + 1 points. With 16 columns, the cell at i = 2, j = 1 has a =
            // start + 19, b = start + 20, c = start + 36 and d = start + 37.
            const uint32_t a = start + static_cast<uint32_t>(j * (columns + 1) + i), b = a + 1,
                           c = a + static_cast<uint32_t>(columns + 1), d = c + 1;
            // Both triangles share the edge from b to c and wind the same way, so the normals
            // agree across the grid.
            t.insert(t.end(), {a, b, c, b, d, c});
        }
    }
}

tb::MeshPart Part(std::shared_ptr<tb::Mesh> mesh, Vector3 at, Color color,
                  tb::Quaternion turn = tb::Quaternion::identity()) {
    return {
        .mesh = std::move(mesh), .transform = tb::Matrix4x4::TRS(at, turn, Vector3::one()), .color = color};
}

// A limb from `a` to `b`: a capsule along the segment.
tb::MeshPart Limb(Vector3 a, Vector3 b, float radius, Color color) {
    const Vector3 d = b - a;
    const float length = d.Magnitude();
    // The capsule is turned from upright onto the segment. The two ends must differ, because the
    // direction is divided by the length.
    const tb::Quaternion turn = tb::Quaternion::FromToRotation(Vector3::up(), d / length);
    // Adding two radii puts the centres of the round ends on a and b: a segment of 0.5 with radius
    // 0.085 makes a capsule 0.67 tall.
    return Part(tb::ProceduralMesh::Capsule(radius, length + 2.0f * radius, 16, 4), (a + b) * 0.5f, color,
                turn);
}

}  // namespace

// One tile holds one light and one dark stripe, split halfway up the texture, so tilesAlong is the
// number of stripe pairs along the pitch.
std::shared_ptr<tb::Material> GrassMaterial(float tilesAcross, float tilesAlong) {
    const int w = 64, h = 128;
    auto t = tb::Texture2D::Create(w, h);
    const Color light(0.40f, 0.70f, 0.28f), dark(0.30f, 0.57f, 0.22f);
    for (int y = 0; y < h; ++y) {
        const Color band = y < h / 2 ? light : dark;
        for (int x = 0; x < w; ++x) {
            // Blades: each texel a little lighter or darker, and soft patches over them.
            const float blade = 0.92f + 0.16f * Hash(x, y);
            // The noise changes over about nine texels, where the blades change at each one.
            // Together they scale the colour by roughly 0.88 to 1.12, so even the light stripe's
            // green of 0.70 stays under 1 and is not cut off.
            const float patch = 0.96f + 0.08f * tb::Mathf::PerlinNoise(x / 9.0f + 3.1f, y / 9.0f + 1.7f);
            const float k = blade * patch;
            t->SetPixel(x, y, Color(band.r * k, band.g * k, band.b * k, 1.0f));
        }
    }
    t->SetName("striped grass");
    auto m = toykit::SurfaceMaterial(Finish(t, tb::Texture::Wrap::Repeat),
                                     {.tiling = tb::Vector2(tilesAcross, tilesAlong),
                                      .glossiness = 0.12f,
                                      .specular = 0.04f,
                                      .rim = Color(0.8f, 1.0f, 0.7f, 0.06f)});
    return m;
}

// Lays the goal line, the three lines of the area and the spot as flat pieces in one mesh.
std::shared_ptr<tb::Mesh> PitchLinesMesh() {
    std::vector<Vector3> v;
    std::vector<uint32_t> t;
    // The chalk lies slightly above the ground at y = 0; in the same plane the two surfaces would
    // flicker through each other. Lines are two halves, 0.09, wide.
    const float y = 0.004f, half = 0.045f;
    auto quad = [&](float x0, float z0, float x1, float z1) {
        // Each quad adds its own four corners, and the indices count from the first of them. The
        // winding is settled in a later pass, so it does not matter here.
        const uint32_t i = static_cast<uint32_t>(v.size());
        v.insert(v.end(), {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}});
        t.insert(t.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    };
    const float areaX = kGoalHalfWidth + 1.6f, areaZ = kGoalZ - 1.8f;
    quad(-kBoardsX, kGoalZ - half, kBoardsX, kGoalZ + half);
    // The front line is longer by half a line width at each end, which fills the corners where the
    // side lines meet it.
    quad(-areaX - half, areaZ - half, areaX + half, areaZ + half);
    quad(-areaX - half, areaZ, -areaX + half, kGoalZ);
    quad(areaX - half, areaZ, areaX + half, kGoalZ);
    // The spot.
    const uint32_t centre = static_cast<uint32_t>(v.size());
    v.push_back({0.0f, y, 0.0f});
    // Seventeen rim points for sixteen wedges: the last repeats the first one's place and closes
    // the circle.
    for (int s = 0; s <= 16; ++s) {
        const float a = static_cast<float>(s) / 16.0f * 2.0f * kPi;
        v.push_back({0.13f * std::cos(a), y, 0.13f * std::sin(a)});
        // Rim point s sits at centre + 1 + s, so each wedge joins the centre to points s - 1 and
        // s. The first point has none before it and makes no wedge.
        if (s > 0)
            t.insert(t.end(),
                     {centre, centre + static_cast<uint32_t>(s), centre + static_cast<uint32_t>(s) + 1});
    }
    // Every triangle facing up.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // The sign of the cross product's y tells which way a triangle winds. The quads already
        // pass; the spot's wedges run the other way and are swapped.
        if (Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y < 0.0f)
            std::swap(t[i + 1], t[i + 2]);
    }
    auto mesh = tb::Mesh::Create("PitchLines");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateNormals();
    // The pass above made all the triangles agree, but the mesh code decides which winding counts
    // as up. One normal is therefore enough to test, and if it points down the whole mesh is
    // turned over and its normals are made again.
    if (!mesh->Normals().empty() && mesh->Normals()[0].y < 0.0f) {
        std::vector<uint32_t>& tris = mesh->EditTriangles();
        for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
        mesh->RecalculateNormals();
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<tb::Material> ChalkMaterial() {
    auto m = toykit::PlasticMaterial(Color(0.96f, 0.97f, 0.94f), 0.2f);
    // Keeps the highlight faint, so the lines look like chalk rather than plastic.
    m->SetFloat("_Specular", 0.05f);
    return m;
}

std::shared_ptr<tb::Mesh> GoalFrameMesh() {
    const float w = kGoalHalfWidth, h = kGoalHeight, z = kGoalZ;
    // These are centre lines, so the posts stand half inside the goal's nominal width, and the
    // clear opening is 2 * (w - kPostRadius).
    const std::array<std::array<Vector3, 2>, 3> bars = {
        {{{{-w, 0, z}, {-w, h, z}}}, {{{-w, h, z}, {w, h, z}}}, {{{w, 0, z}, {w, h, z}}}}};
    std::vector<tb::MeshPart> parts;
    for (const auto& bar : bars) {
        parts.push_back(
            {.mesh = tb::ProceduralMesh::Tube(bar, kPostRadius, 20), .transform = tb::Matrix4x4::identity()});
    }
    // Round joints where the crossbar meets the posts.
    for (float x : {-w, w})
        parts.push_back(Part(tb::ProceduralMesh::UvSphere(kPostRadius, 20, 10), {x, h, z}, Color::white()));
    return tb::MergeMeshes(parts, "GoalFrame");
}

std::shared_ptr<tb::Mesh> GoalStaysMesh() {
    // hb, the height of the goal at the back, is worked out the same way in NetMesh. The two must
    // change together, or the net will leave its stays.
    const float w = kGoalHalfWidth, h = kGoalHeight, z = kGoalZ, back = kGoalZ + kGoalDepth, hb = 0.85f * h;
    std::vector<tb::MeshPart> parts;
    for (float x : {-w, w}) {
        // From the top of the post the stay slopes back to hb and then drops straight to the
        // ground.
        const std::vector<Vector3> stay = {{x, h, z}, {x, hb, back}, {x, 0.0f, back}};
        parts.push_back(
            {.mesh = tb::ProceduralMesh::Tube(stay, 0.025f, 10), .transform = tb::Matrix4x4::identity()});
    }
    // Raised by the tube's own radius, so the bar rests on the ground instead of sinking into it.
    const std::vector<Vector3> ground = {{-w, 0.025f, back}, {w, 0.025f, back}};
    parts.push_back(
        {.mesh = tb::ProceduralMesh::Tube(ground, 0.025f, 10), .transform = tb::Matrix4x4::identity()});
    return tb::MergeMeshes(parts, "GoalStays");
}

std::shared_ptr<tb::Mesh> NetMesh() {
    const float w = kGoalHalfWidth, h = kGoalHeight, z = kGoalZ, d = kGoalDepth, hb = 0.85f * h;
    const float cell = 0.16f, sag = 0.14f;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<uint32_t> t;
    // The back, bellying out between the stays.
    Grid(v, uv, t, 16, 8,
         [=](float u, float s) {
             // The product of sines is 0 along all four edges and 1 in the middle, so the panel
             // stays joined to its neighbours while its centre moves back by the full 0.14.
             const float belly = sag * std::sin(kPi * u) * std::sin(kPi * s);
             return Vector3(-w + 2.0f * w * u, hb * s, z + d + belly);
         },
         {2.0f * w / cell, hb / cell});
    // The roof, sagging under its own weight.
    Grid(v, uv, t, 16, 4,
         [=](float u, float s) {
             // The same shape turned downward, at most 0.6 * 0.14 = 0.084, again leaving the edges
             // in place.
             const float dip = 0.6f * sag * std::sin(kPi * u) * std::sin(kPi * s);
             // s runs from the crossbar at height h to the back at hb, so the last row meets the
             // top of the back panel.
             return Vector3(-w + 2.0f * w * u, h + (hb - h) * s - dip, z + d * s);
         },
         {2.0f * w / cell, d / cell});
    // The sides, each up to the roof's line.
    for (float x : {-w, w}) {
        // Gives the belly its sign, so that both sides bulge away from the goal.
        const float out = x < 0.0f ? -1.0f : 1.0f;
        Grid(v, uv, t, 6, 8,
             [=](float u, float s) {
                 // The top falls from h at the post to hb at the back, and s is a share of that
                 // height, so the upper row follows the edge of the roof. The number of cells up
                 // the side does not change, which makes them 15 percent shorter at the back.
                 const float top = h + (hb - h) * u;
                 const float belly = 0.5f * sag * std::sin(kPi * u) * std::sin(kPi * s);
                 return Vector3(x + out * belly, top * s, z + d * u);
             },
             {d / cell, h / cell});
    }
    auto mesh = tb::Mesh::Create("GoalNet");
    mesh->SetVertices(std::move(v));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<tb::Material> NetMaterial() {
    const int n = 32;
    auto t = tb::Texture2D::Create(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // A square mesh of cord: bright along the cell's edges, clear inside.
            const float ex = std::min(static_cast<float>(x) + 0.5f, n - static_cast<float>(x) - 0.5f);
            const float ey = std::min(static_cast<float>(y) + 0.5f, n - static_cast<float>(y) - 0.5f);
            // Distances of 0.5, 1.5 and 2.5 give an alpha of 1, 0.7 and 0: two texels of cord on
            // each side of an edge, the inner one softened. With its repeat the cord is four of 32
            // texels wide, or 0.02 of a 0.16 cell.
            const float cord = std::clamp(2.2f - std::min(ex, ey), 0.0f, 1.0f);
            t->SetPixel(x, y, Color(0.97f, 0.97f, 0.97f, cord));
        }
    }
    t->SetName("goal net");
    auto m = tb::Material::Create("Transparent");
    m->SetMainTexture(Finish(t, tb::Texture::Wrap::Repeat));
    // 0 turns culling off. The net's triangles face one way only, and it has to show from both
    // sides.
    m->SetInt("_Cull", 0);
    return m;
}

// Built standing on y = 0 and facing -Z, toward the spot: the eyes and boots are set to that side
// and the hair to the other.
std::shared_ptr<tb::Mesh> GoalkeeperMesh() {
    const Color jersey(0.99f, 0.72f, 0.10f), shorts(0.12f, 0.12f, 0.18f), skin(0.97f, 0.79f, 0.64f);
    const Color glove(0.30f, 0.88f, 0.42f), sock(0.98f, 0.98f, 0.98f), boot(0.08f, 0.08f, 0.10f);
    const Color hair(0.28f, 0.16f, 0.08f), eye(0.05f, 0.05f, 0.08f);
    std::vector<tb::MeshPart> parts;
    // s mirrors the paired parts: legs, boots, arms, gloves and eyes.
    for (float s : {-1.0f, 1.0f}) {
        parts.push_back(Limb({s * 0.13f, 0.12f, 0.0f}, {s * 0.13f, 0.62f, 0.0f}, 0.085f, sock));
        parts.push_back(Part(tb::ProceduralMesh::RoundedBox({0.16f, 0.1f, 0.26f}, 0.04f, 3),
                             {s * 0.13f, 0.05f, -0.04f}, boot));
        // Arms up and out, ready to dive, and the big gloves.
        parts.push_back(Limb({s * 0.27f, 1.28f, 0.0f}, {s * 0.6f, 1.48f, -0.04f}, 0.075f, jersey));
        parts.push_back(Part(tb::ProceduralMesh::UvSphere(0.15f, 20, 10), {s * 0.7f, 1.55f, -0.06f}, glove));
        // The eye's centre is 0.169 from the centre of the head, whose radius is 0.17, so about
        // half of it stands out. Changing the head's size or place means moving the eyes as well.
        parts.push_back(Part(tb::ProceduralMesh::UvSphere(0.025f, 8, 4), {s * 0.055f, 1.6f, -0.155f}, eye));
    }
    parts.push_back(
        Part(tb::ProceduralMesh::RoundedBox({0.46f, 0.24f, 0.3f}, 0.08f, 4), {0.0f, 0.72f, 0.0f}, shorts));
    parts.push_back(
        Part(tb::ProceduralMesh::RoundedBox({0.54f, 0.58f, 0.32f}, 0.14f, 4), {0.0f, 1.1f, 0.0f}, jersey));
    parts.push_back(Part(tb::ProceduralMesh::UvSphere(0.17f, 24, 12), {0.0f, 1.56f, 0.0f}, skin));
    // Slightly larger than the head and shifted up and back, so it covers the crown and the back
    // while the face still comes through in front.
    parts.push_back(Part(tb::ProceduralMesh::UvSphere(0.175f, 24, 12), {0.0f, 1.6f, 0.03f}, hair));
    return tb::MergeMeshes(parts, "Goalkeeper");
}

// Each texel is turned into a direction from the ball's centre and takes the colour of the patch
// whose centre lies nearest to it.
std::shared_ptr<tb::Material> BallMaterial() {
    // The patches' centres: the icosahedron's vertices are the twelve pentagons, the
    // dodecahedron's the twenty hexagons.
    const float g = 0.5f * (1.0f + std::sqrt(5.0f)), ig = 1.0f / g;
    // The centres are stored as unit vectors, so that a larger dot product always means a smaller
    // angle when they are compared below.
    std::vector<Vector3> pentagons, hexagons;
    for (float a : {-1.0f, 1.0f}) {
        for (float b : {-1.0f, 1.0f}) {
            pentagons.push_back(Vector3(0.0f, a, b * g).Normalized());
            pentagons.push_back(Vector3(a, b * g, 0.0f).Normalized());
            pentagons.push_back(Vector3(a * g, 0.0f, b).Normalized());
            hexagons.push_back(Vector3(0.0f, a * ig, b * g).Normalized());
            hexagons.push_back(Vector3(a * ig, b * g, 0.0f).Normalized());
            hexagons.push_back(Vector3(a * g, 0.0f, b * ig).Normalized());
            for (float c : {-1.0f, 1.0f}) hexagons.push_back(Vector3(a, b, c).Normalized());
        }
    }
    const int w = 256, h = 128;
    auto t = tb::Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y) {
        // Sampling at texel centres keeps the first and last rows just short of the poles. The
        // longitude goes once round, so the left and right edges of the texture meet.
        const float lat = ((static_cast<float>(y) + 0.5f) / h - 0.5f) * kPi;
        for (int x = 0; x < w; ++x) {
            const float lon = (static_cast<float>(x) + 0.5f) / w * 2.0f * kPi;
            const Vector3 dir(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            // Dot products of unit vectors do not go below -1, so -2 gives way to the first
            // centres tried.
            float best = -2.0f, second = -2.0f;
            bool pentagon = false;
            // Keeps the two nearest centres: a new best pushes the old one down to second. A tie
            // does not replace the best, so on an exact tie the pentagons win, as they are tried
            // first.
            auto consider = [&](const Vector3& c, bool isPentagon) {
                const float d = Vector3::Dot(dir, c);
                if (d > best) {
                    second = best;
                    best = d;
                    pentagon = isPentagon;
                } else if (d > second) {
                    second = d;
                }
            };
            for (const Vector3& c : pentagons) consider(c, true);
            for (const Vector3& c : hexagons) consider(c, false);
            // The stitched seams between patches.
            const float seam = std::clamp((best - second) / 0.012f, 0.0f, 1.0f);
            const Color patch = pentagon ? Color(0.06f, 0.06f, 0.07f) : Color(0.97f, 0.97f, 0.96f);
            // Where two centres are equally near, seam is 0 and the texel takes the grey of the
            // stitching. It blends into the patch as the gap grows: 0.006 gives half of each, and
            // 0.012 or more the patch alone.
            t->SetPixel(x, y, Color::Lerp(Color(0.35f, 0.35f, 0.38f), patch, seam));
        }
    }
    t->SetName("football");
    auto m = toykit::SurfaceMaterial(Finish(t, tb::Texture::Wrap::Repeat),
                                     {.glossiness = 0.7f, .specular = 0.35f, .rim = Color(1, 1, 1, 0.12f)});
    return m;
}

std::shared_ptr<tb::Material> BoardMaterial() {
    const int w = 256, h = 32;
    auto t = tb::Texture2D::Create(w, h);
    const Color panels[] = {Color(0.16f, 0.36f, 0.86f), Color(0.98f, 0.56f, 0.14f),
                            Color(0.93f, 0.18f, 0.30f), Color(0.14f, 0.70f, 0.62f)};
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / h;
        for (int x = 0; x < w; ++x) {
            // 256 texels in panels of 64 give k from 0 to 3, one for each colour. A wider texture
            // would need more colours, or k would run past the array.
            const int k = x / 64;
            const float u = static_cast<float>(x % 64) / 64.0f;
            // Each panel a colour with a white band through it, as printed boards have.
            const bool band = v > 0.38f && v < 0.62f && u > 0.12f && u < 0.88f;
            // One dark column at the start of each panel parts it from the one before, and the
            // repeat does the same for the first.
            const bool gap = x % 64 == 0;
            Color c = band ? Color(0.98f, 0.98f, 0.98f) : panels[k];
            if (gap) c = Color(0.1f, 0.1f, 0.12f);
            // A soft shade that grows with v, from the full colour at 0 to about nine tenths of it
            // at 1.
            t->SetPixel(x, y, Color::Lerp(c, c * 0.8f, v * 0.5f));
        }
    }
    t->SetName("pitch boards");
    auto m =
        toykit::SurfaceMaterial(Finish(t, tb::Texture::Wrap::Repeat), {.glossiness = 0.5f, .specular = 0.2f});
    return m;
}

// Two slightly different thuds, so that a random choice between them keeps repeated kicks from
// sounding identical.
std::vector<std::shared_ptr<tb::AudioClip>> KickThuds() {
    return {tb::Synth::Thud(
                {.seed = 2501, .pitch = 0.55f, .hardness = 0.6f, .seconds = 0.32f, .name = "ball.kick.1"}),
            tb::Synth::Thud(
                {.seed = 2502, .pitch = 0.62f, .hardness = 0.65f, .seconds = 0.32f, .name = "ball.kick.2"})};
}

// Higher, shorter and much less hard than the kicks, with 0.28 against 0.6 and 0.65, so a bounce
// stays in the background.
std::vector<std::shared_ptr<tb::AudioClip>> BounceThuds() {
    std::vector<std::shared_ptr<tb::AudioClip>> clips;
    const float pitches[] = {0.9f, 1.05f, 1.2f};
    // The count has to match the pitches. Each clip gets its own seed, 2511 to 2513, and a name
    // numbered from 1.
    for (int i = 0; i < 3; ++i) {
        clips.push_back(tb::Synth::Thud({.seed = 2511u + static_cast<uint32_t>(i),
                                         .pitch = pitches[i],
                                         .hardness = 0.28f,
                                         .seconds = 0.25f,
                                         .name = "ball.bounce." + std::to_string(i + 1)}));
    }
    return clips;
}

// Rings for 0.9 s, where the thuds last about a third of a second or less, so a hit on the post
// stands out.
std::shared_ptr<tb::AudioClip> PostTing() {
    return tb::Synth::Clink(
        {.seed = 2520, .pitch = 0.85f, .size = 0.8f, .wetness = 0.0f, .seconds = 0.9f, .name = "post.ting"});
}

}  // namespace GameAdd_Football
