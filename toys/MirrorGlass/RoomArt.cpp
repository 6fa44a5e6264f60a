/*
 * Makes the room's meshes, materials and sounds in code. Simple shapes are either coloured per
 * vertex by Painted or placed as coloured parts and joined by MergeMeshes, and textures are filled
 * pixel by pixel. The furnishings are built upward from y = 0, so their origin belongs on the
 * floor. Irregular details come from generators with fixed seeds, which repeat the same result on
 * each call as long as the order of the draws is kept. The functions share no state and can be
 * called in any order.
 */
#include "toys/MirrorGlass/RoomArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/synth/Synth.h"
#include "platform/base/Rng.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/mesh/Outline2D.h"

namespace MirrorGlass {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::MeshPart;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace ProceduralMesh = tb::ProceduralMesh;
namespace Palette = toykit::ToyPalette;

constexpr float kPi = 3.14159265f;

// Paints every vertex of `mesh` by its position.
template <class Paint>
std::shared_ptr<tb::Mesh> Painted(std::shared_ptr<tb::Mesh> mesh, Paint paint) {
    std::vector<Color> colors;
    colors.reserve(mesh->Vertices().size());
    // Colours must stay in vertex order, one for each. The mesh is changed in place and the same
    // pointer is returned.
    for (const Vector3& v : mesh->Vertices()) colors.push_back(paint(v));
    mesh->SetColors(std::move(colors));
    return mesh;
}

}  // namespace

std::shared_ptr<tb::Mesh> GlassQuad() {
    auto mesh = std::make_shared<tb::Mesh>();
    mesh->SetName("Glass");
    // One unit across and centred, so the transform's scale is the glass's width and height.
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    // From the reflecting side +X lies to the left, so u grows from the viewer's right to left.
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Clockwise as seen from +Z, the side that reflects.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateTangents();
    return mesh;
}

std::shared_ptr<tb::Mesh> MirrorFrame(float width, float height, float border) {
    const float spacing = 0.02f;
    // Sizes are passed as halves: with a width of 1 and a border of 0.1 the outline reaches 0.6
    // from the centre and the hole 0.5, exactly the glass's edge.
    const std::vector<Vector2> outer =
        toykit::Outline2D::RoundedRect({width / 2 + border, height / 2 + border}, border * 0.9f, spacing);
    const std::vector<std::vector<Vector2>> hole = {
        toykit::Outline2D::RoundedRect({width / 2, height / 2}, 0.02f, spacing)};
    tb::ExtrudeOptions o;
    o.depth = 0.07f;
    o.bevelRadius = 0.03f;
    // Extrude's front looks down -Z: turned round to face the room with the glass.
    auto frame = ProceduralMesh::Extrude(outer, hole, o);
    // A merge of one part, done to bake the half turn and the small shift into the vertices.
    const std::vector<MeshPart> parts = {
        {frame, Matrix4x4::TRS({0, 0, 0.015f}, Quaternion::Euler(0, 180, 0), Vector3::one()), std::nullopt,
         0}};
    return tb::MergeMeshes(parts, "MirrorFrame");
}

std::shared_ptr<tb::Mesh> SpinningTop() {
    // Pairs of radius and height. The first and last radius are 0, which closes the shape on its
    // axis, and the tip sits at y = 0.
    const std::vector<Vector2> profile = {{0.0f, 0.0f},   {0.05f, 0.03f}, {0.16f, 0.1f},   {0.2f, 0.15f},
                                          {0.19f, 0.18f}, {0.1f, 0.25f},  {0.035f, 0.27f}, {0.03f, 0.28f},
                                          {0.03f, 0.42f}, {0.0f, 0.43f}};
    const Color bands[] = {Palette::Red, Palette::Yellow, Palette::Blue, Palette::Green};
    return Painted(ProceduralMesh::Lathe(profile, 40), [&](Vector3 v) {
        if (v.y > 0.27f) return Palette::Cream;
        // Bands are 0.07 high: at y = 0.15 the index is 2, blue. The min keeps the index inside
        // the array.
        return bands[std::min(3, static_cast<int>(v.y / 0.07f))];
    });
}

std::shared_ptr<tb::Mesh> BlockStack() {
    // The tower's centres lie at 0.5, 1.5 and 2.5 times s (0.12, 0.36, 0.6), so the blocks touch
    // without gaps. The fourth stands on the floor beside them.
    const float s = 0.24f;
    const std::vector<MeshPart> parts = {
        {ProceduralMesh::RoundedBox({s, s, s}, 0.03f, 3), Matrix4x4::Translate({0, s / 2, 0}), Palette::Red,
         0},
        {ProceduralMesh::RoundedBox({s, s, s}, 0.03f, 3),
         Matrix4x4::TRS({0.03f, s * 1.5f, -0.02f}, Quaternion::Euler(0, 18, 0), Vector3::one()),
         Palette::Yellow, 0},
        {ProceduralMesh::RoundedBox({s, s, s}, 0.03f, 3),
         Matrix4x4::TRS({-0.02f, s * 2.5f, 0.01f}, Quaternion::Euler(0, -12, 0), Vector3::one()),
         Palette::Blue, 0},
        {ProceduralMesh::RoundedBox({s, s, s}, 0.03f, 3),
         Matrix4x4::TRS({0.3f, s / 2, 0.08f}, Quaternion::Euler(0, 30, 0), Vector3::one()), Palette::Green,
         0},
    };
    return tb::MergeMeshes(parts, "Blocks");
}

std::shared_ptr<tb::Mesh> BeachBall(float radius) {
    const Color segments[] = {Palette::Red,   Color::white(),  Palette::Blue,
                              Color::white(), Palette::Yellow, Color::white()};
    return Painted(ProceduralMesh::UvSphere(radius, 36, 18), [&](Vector3 v) {
        // White caps cover the poles, where the six segments would otherwise meet in a point.
        if (std::fabs(v.y) > radius * 0.93f) return Color::white();
        // Shifts atan2's range to 0 to 2π. A point on +Z has 1.5π, which gives 4.5 and so segment
        // 4, yellow; exactly 2π would give 6, hence the min.
        const float angle = std::atan2(v.z, v.x) + kPi;
        return segments[std::min(5, static_cast<int>(angle / (2 * kPi) * 6))];
    });
}

std::shared_ptr<tb::Mesh> PottedPlant() {
    const Color pot(0.86f, 0.48f, 0.34f), soil(0.35f, 0.24f, 0.18f), leaf(0.36f, 0.70f, 0.38f);
    // The pot's centre is at half its height of 0.3, which puts its base on the floor. The soil's
    // top, at 0.29, stays just under the rim.
    std::vector<MeshPart> parts = {
        {ProceduralMesh::Frustum(0.13f, 0.18f, 0.3f, 32), Matrix4x4::Translate({0, 0.15f, 0}), pot, 0},
        {ProceduralMesh::Cylinder(0.165f, 0.02f, 32), Matrix4x4::Translate({0, 0.28f, 0}), soil, 0},
    };
    // The seed fixes the plant's shape; adding or moving a draw in the loop changes the leaves
    // after it.
    tb::Rng rng(7201);
    for (int i = 0; i < 9; ++i) {
        // Nine steps of 40 degrees close the circle, and with 10 degrees of play either way
        // neighbours stay at least 20 apart.
        const float around = static_cast<float>(i) * 40.0f + rng.Range(-10.0f, 10.0f);
        const float lean = rng.Range(25.0f, 55.0f);
        const float length = rng.Range(0.26f, 0.4f);
        // The leaf is first tipped from the vertical, then swung round the pot; the other order
        // would lean them all the same way.
        const Quaternion turn = Quaternion::Euler(0, around, 0) * Quaternion::Euler(lean, 0, 0);
        // A sphere of radius 0.5 is 1 across, so the scale gives the leaf's size directly. Moving
        // it out by half its length along its own axis roots the lower end at the middle of the
        // pot's rim.
        parts.push_back({ProceduralMesh::UvSphere(0.5f, 16, 8),
                         Matrix4x4::TRS(Vector3(0, 0.3f, 0) + turn * Vector3(0, length * 0.5f, 0), turn,
                                        {0.11f, length, 0.035f}),
                         Color::Lerp(leaf, Palette::Green, rng.Value() * 0.5f), 0});
    }
    return tb::MergeMeshes(parts, "Plant");
}

std::shared_ptr<tb::Mesh> FloorLamp() {
    const Color metal(0.85f, 0.70f, 0.40f);
    // The pole spans 0.025 to 1.575, so its ends are hidden inside the base and the shade. The
    // shade carries index 1 where the metal has 0, which keeps it apart for a material of its own.
    const std::vector<MeshPart> parts = {
        {ProceduralMesh::RoundedCylinder(0.2f, 0.05f, 0.02f, 3, 32), Matrix4x4::Translate({0, 0.025f, 0}),
         metal, 0},
        {ProceduralMesh::Cylinder(0.018f, 1.55f, 12), Matrix4x4::Translate({0, 0.8f, 0}), metal, 0},
        {ProceduralMesh::Frustum(0.27f, 0.16f, 0.32f, 32), Matrix4x4::Translate({0, 1.62f, 0}),
         Color::white(), 1},
    };
    return tb::MergeMeshes(parts, "Lamp");
}

std::shared_ptr<tb::Mesh> BookShelf() {
    const Color wood(0.80f, 0.62f, 0.44f);
    // The boards leave a space from 0.05 to 0.425. The tallest book, 0.36, ends at 0.41 and so
    // still fits.
    std::vector<MeshPart> parts = {
        {ProceduralMesh::RoundedBox({1.1f, 0.05f, 0.3f}, 0.015f, 2), Matrix4x4::Translate({0, 0.45f, 0}),
         wood, 0},
        {ProceduralMesh::RoundedBox({1.1f, 0.05f, 0.3f}, 0.015f, 2), Matrix4x4::Translate({0, 0.025f, 0}),
         wood, 0},
        {ProceduralMesh::RoundedBox({0.05f, 0.47f, 0.3f}, 0.015f, 2),
         Matrix4x4::Translate({-0.53f, 0.235f, 0}), wood, 0},
        {ProceduralMesh::RoundedBox({0.05f, 0.47f, 0.3f}, 0.015f, 2),
         Matrix4x4::Translate({0.53f, 0.235f, 0}), wood, 0},
    };
    tb::Rng rng(7202);
    // Books start just inside the left side, whose inner face is at -0.505. The last one starts
    // before 0.4 and is at most 0.09 wide, so it ends before 0.49, clear of the right side at
    // 0.505.
    float x = -0.48f;
    for (int i = 0; x < 0.4f; ++i) {
        const float w = rng.Range(0.05f, 0.09f), h = rng.Range(0.24f, 0.36f);
        // Colours follow the rainbow in order and start again when there are more books than
        // colours.
        parts.push_back({ProceduralMesh::RoundedBox({w, h, 0.22f}, 0.01f, 2),
                         Matrix4x4::Translate({x + w / 2, 0.05f + h / 2, 0}),
                         Palette::kRainbow[static_cast<size_t>(i) % std::size(Palette::kRainbow)], 0});
        x += w + 0.01f;
    }
    return tb::MergeMeshes(parts, "Shelf");
}

std::shared_ptr<tb::Material> PlankFloorMaterial() {
    const int w = 256, h = 256;
    tb::Rng rng(7203);
    auto t = tb::Texture2D::Create(w, h);
    const int planks = 8;
    std::vector<float> tone(planks);
    // One brightness for each plank. Even the highest, 1.06, keeps the red channel at about 0.91,
    // below clipping.
    for (float& k : tone) k = rng.Range(0.9f, 1.06f);
    const Color honey(0.86f, 0.64f, 0.42f);
    for (int y = 0; y < h; ++y) {
        const int plank = y * planks / h;
        // Position within the plank, from 0 up to 1. Planks are 32 rows high: row 32 gives 0 and
        // row 33 gives 0.031, so the seam test below darkens a single row.
        const float across = static_cast<float>(y * planks % h) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            // Runs from 0 to 1 along the plank. The inner sine makes the streaks uneven, and the
            // plank's number shifts them so that neighbours don't line up.
            const float grain =
                0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.09f + static_cast<float>(plank) * 3.0f +
                                       std::sin(static_cast<float>(x) * 0.021f) * 2.0f);
            float k = tone[static_cast<size_t>(plank)] * (0.93f + 0.07f * grain);
            // The seam between planks.
            if (across < 0.03f) k *= 0.7f;
            t->SetPixel(x, y, Color(honey.r * k, honey.g * k, honey.b * k, 1));
        }
    }
    // Needed because the material tiles the picture more than once; 3.5 repeats of eight planks
    // show 28.
    t->SetWrap(tb::Texture::Wrap::Repeat);
    t->SetFilter(tb::Texture::Filter::Trilinear);
    t->Apply();
    auto m = toykit::SurfaceMaterial(
        std::move(t), {.tiling = tb::Vector2(2.5f, 3.5f), .glossiness = 0.45f, .specular = 0.2f});
    return m;
}

std::shared_ptr<tb::Material> LampShadeMaterial() {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", Color(1.0f, 0.95f, 0.84f));
    m->SetColor("_EmissionColor", Color(1.0f, 0.82f, 0.55f));
    m->SetInt("_Cull", 0);
    return m;
}

// One unit square, so its scale is the size of the shadow on the floor; BlobShadowMaterial
// supplies the soft spot.
std::shared_ptr<tb::Mesh> FloorQuad() {
    auto mesh = ProceduralMesh::Plane(1.0f, 1.0f, 1, 1);
    mesh->SetName("Shadow");
    return mesh;
}

std::shared_ptr<tb::Material> BlobShadowMaterial() {
    const int size = 64;
    auto t = tb::Texture2D::Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps the spot symmetric: columns 31 and 32 give -0.016
            // and 0.016.
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The texture's corners lie further out than 1, and the clamp makes them fully
            // transparent.
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Squaring softens the rim: alpha is about 0.5 in the middle, 0.125 halfway out and
            // almost nothing at the quad's edges, so its outline doesn't show.
            t->SetPixel(x, y, Color(0.25f, 0.16f, 0.12f, 0.5f * a * a));
        }
    }
    t->Apply();
    auto m = tb::Material::Create("Unlit/Transparent");
    m->SetMainTexture(std::move(t));
    return m;
}

std::shared_ptr<tb::AudioClip> RoomTone() {
    return tb::Synth::FanHum(
        {.seed = 7210, .pitch = 0.6f, .size = 0.9f, .speed = 0.1f, .seconds = 4.0f, .name = "mirror.room"});
}

std::vector<std::shared_ptr<tb::AudioClip>> HopChimes() {
    std::vector<std::shared_ptr<tb::AudioClip>> clips;
    // A pentatonic run from C6 down, one note a toy.
    const float notes[] = {1046.5f, 880.0f, 784.0f, 659.3f, 587.3f, 523.3f};
    // The last note is half the first one's frequency, an octave lower. Order matters where this
    // list serves as hopClips, since MirrorRoom::TapAt picks by index.
    for (size_t i = 0; i < std::size(notes); ++i) {
        // Each chime gets its own seed, 7220 to 7225, while the names count from 1.
        clips.push_back(tb::Synth::Chime({.seed = static_cast<uint32_t>(7220 + i),
                                          .frequency = notes[i],
                                          .seconds = 1.6f,
                                          .name = "mirror.hop." + std::to_string(i + 1)}));
    }
    return clips;
}

std::shared_ptr<tb::AudioClip> SwitchClick() {
    return tb::Synth::SoftClick({.seed = 7230, .pitch = 1.1f, .name = "mirror.switch"});
}

}  // namespace MirrorGlass
