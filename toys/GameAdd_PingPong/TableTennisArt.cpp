/*
 * Makes the looks and sounds of the table-tennis scene in code: painted textures, extruded
 * outlines and synthesized clips. The textures are drawn by distance functions, where a negative
 * value lies inside the shape and a later fill covers an earlier one. In the painter's square x
 * runs from -1 to 1, and y reaches as far as the picture's height over its width. Most functions
 * hand back a shared resource for the scene to attach, while the paddle builder hangs finished
 * objects under a parent. Nothing here changes shared state, so the scene may call them in any
 * order.
 */
#include "toys/GameAdd_PingPong/TableTennisArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/tile/TileArt.h"

namespace GameAdd_PingPong::TableTennisArt {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
using namespace toykit::TileArt;
namespace Sdf = tb::Sdf;

// Both colours feed several parts: the blue tints the table's top and body, the wood tints the
// floor and the paddle, so a change here shows in all of them.
const Color kTableBlue{0.10f, 0.36f, 0.72f};
const Color kWood{0.78f, 0.55f, 0.32f};

// Walks once round the ellipse from its +x end, counter-clockwise. The first point isn't repeated
// at the end: 48 points give steps of 7.5 degrees and stop at 352.5.
std::vector<Vector2> Ellipse(Vector2 radii, Vector2 centre, int points) {
    std::vector<Vector2> out;
    for (int i = 0; i < points; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(points);
        out.push_back(centre + Vector2(radii.x * std::cos(a), radii.y * std::sin(a)));
    }
    return out;
}

}  // namespace

// Only the visible skin, a single flat quad at y = 0. The ball bounces on the box the scene adds,
// whose upper face lies at that same height.
std::shared_ptr<tb::Mesh> TableTopMesh(float width, float length) {
    auto mesh = tb::ProceduralMesh::Plane(width, length, 1, 1);
    mesh->SetName("TableTop");
    return mesh;
}

std::shared_ptr<tb::Material> TableTopMaterial() {
    // The painter's square spans the table's width; its height follows the table's length (the
    // plane's UVs run along x and z).
    auto texture = tb::SdfArt::Texture(
        "GameAdd_PingPong.tableTop",
        {.width = 256, .height = 464, .halfWidth = 1.0f, .bleed = Color::white()},
        [](tb::SdfPainter& painter) {
            // Must stay the picture's height over its width, here 1.8125, or the end lines leave
            // the border. The table is 10 by 18, a ratio of 1.8, so the paint is hardly stretched.
            const float halfH = 464.0f / 256.0f;
            // A constant distance of -10 counts as inside everywhere, so the shade covers the
            // whole picture. The mix runs from about 0.05 at the near end to 0.95 at the far one,
            // within 0 to 1.
            painter.FillShaded([](Vector2) { return -10.0f; },
                               [](Vector2 p) {
                                   // A faint sheen of the paint, lighter toward the far end.
                                   return Mix(kTableBlue, Lighter(kTableBlue, 0.12f), 0.5f + 0.25f * p.y);
                               });
            // One painter unit is 5 world units across the table, so the border is 0.2 wide and
            // the centre line below, 0.012 to either side, is 0.12 wide.
            const float edge = 0.04f;
            painter.Fill(
                [=](Vector2 p) {
                    // The minus sign turns the box inside out: the fill lands outside it, leaving
                    // just the strip along the picture's edge.
                    return -Sdf::RoundBox(p, {1.0f - edge, halfH - edge}, 0.0f);
                },
                Color(0.97f, 0.98f, 1.0f));
            painter.Fill([](Vector2 p) { return std::fabs(p.x) - 0.012f; }, Color(0.97f, 0.98f, 1.0f, 0.95f));
        });
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    auto m = toykit::PictureMaterial(texture, 0.5f);
    m->SetFloat("_Specular", 0.3f);
    return m;
}

std::shared_ptr<tb::Material> TableBodyMaterial() {
    return toykit::PlasticMaterial(Deeper(kTableBlue, 0.35f), 0.4f);
}

std::shared_ptr<tb::Material> MetalMaterial() {
    return toykit::PlasticMaterial(Color(0.32f, 0.33f, 0.38f), 0.8f);
}

std::shared_ptr<tb::Material> NetMaterial() {
    auto texture = tb::SdfArt::Texture(
        "GameAdd_PingPong.net",
        {.width = 256, .height = 32, .halfWidth = 1.0f, .bleed = Color(0.1f, 0.1f, 0.12f, 0)},
        [](tb::SdfPainter& painter) {
            // The distance is to the nearest multiple of 1/32, which is 4 pixels, and a thread
            // 0.008 wide covers about one pixel. Over the 10.5 by 1 net the gaps come out about
            // 0.16 wide and 0.125 high.
            painter.Fill(
                [](Vector2 p) {
                    // Threads every eighth of a unit both ways.
                    const float cx = std::fabs(p.x * 32.0f - std::round(p.x * 32.0f)) / 32.0f;
                    const float cy = std::fabs(p.y * 32.0f - std::round(p.y * 32.0f)) / 32.0f;
                    return std::min(cx, cy) - 0.004f;
                },
                Color(0.12f, 0.12f, 0.16f, 0.85f));
        });
    auto m = tb::Material::Create("Unlit/Transparent");
    m->SetTexture("_MainTex", texture);
    // Zero turns face culling off, so the flat net shows from both sides.
    m->SetInt("_Cull", 0);
    return m;
}

std::shared_ptr<tb::Material> FloorMaterial() {
    // Honey parquet: short blocks laid in alternating squares.
    auto texture = tb::SdfArt::Texture(
        "GameAdd_PingPong.floor", {.width = 256, .height = 256, .halfWidth = 1.0f, .bleed = kWood},
        [](tb::SdfPainter& painter) {
            painter.FillShaded(
                [](Vector2) { return -10.0f; },
                [](Vector2 p) {
                    const float cell = 0.5f;
                    // The picture holds 4 by 4 squares. The count must stay even, or the
                    // alternation would break where the texture repeats.
                    const float u = (p.x + 1.0f) / cell, v = (p.y + 1.0f) / cell;
                    const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
                    const bool across = ((iu + iv) & 1) == 0;
                    // Position across the three blocks of a square, from 0 to 1; the direction
                    // swaps with the square. At p = (-0.9, -0.3), u is 0.2 and v is 1.4, so the
                    // cell sum is odd, along is 0.2 and the block is 0.
                    const float along = across ? v - std::floor(v) : u - std::floor(u);
                    const float block = std::floor(along * 3.0f);
                    // Distance to the nearest block edge, in block widths: 0 on a joint, 0.5 in
                    // mid-block. Below 0.05 the colour darkens into a seam.
                    const float seam = std::fabs(along * 3.0f - std::round(along * 3.0f));
                    const float grain = 0.5f + 0.5f * std::sin((across ? u : v) * 40.0f + block * 1.7f);
                    Color c = Mix(kWood, Deeper(kWood, 0.12f), 0.25f * grain + 0.1f * block / 3.0f);
                    return Mix(Deeper(c, 0.35f), c, Smooth(0.0f, 0.05f, seam));
                });
        });
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    auto m = toykit::PictureMaterial(texture, 0.35f);
    // Eight repeats over the 80-unit floor make a picture 10 units wide and a parquet square 2.5.
    // This relies on the Repeat wrap set above.
    m->SetVector("_MainTex_ST", tb::Vector4(8, 8, 0, 0));
    return m;
}

std::shared_ptr<tb::Material> WallMaterial() {
    return toykit::PlasticMaterial(Color(0.96f, 0.84f, 0.70f), 0.1f);
}

// Adds meshes only, centred on the blade. Hits are decided by the larger trigger box on the paddle
// itself, so reshaping the look doesn't change play.
void BuildPaddleLook(tb::Transform* parent, Color rubber) {
    Obj look("Look", parent);
    tb::ExtrudeOptions o;
    o.depth = 0.12f;
    o.bevelRadius = 0.04f;
    o.bevelSegments = 3;
    o.separateFaces = true;
    auto blade = tb::ProceduralMesh::Extrude(Ellipse({0.78f, 0.84f}, {0, 0}, 48), {}, o);
    auto rubberMaterial = toykit::SiliconeMaterial(rubber);
    auto wood = toykit::PlasticMaterial(kWood, 0.35f);
    Obj bladeObject("Blade", look);
    bladeObject.Mesh(blade, wood);
    // The order follows the submeshes that separateFaces splits off: wood for the rim, then rubber
    // for the two faces.
    bladeObject->GetComponent<tb::MeshRenderer>()->SetSharedMaterials({wood, rubberMaterial, rubberMaterial});
    // The handle: a neck out of the blade and a rounded grip of a darker wood.
    tb::ExtrudeOptions h;
    h.depth = 0.26f;
    h.bevelRadius = 0.1f;
    h.bevelSegments = 4;
    const std::vector<Vector2> grip = {{-0.15f, -0.95f}, {-0.17f, -1.6f}, {-0.1f, -1.68f}, {0.1f, -1.68f},
                                       {0.17f, -1.6f},   {0.15f, -0.95f}, {0.0f, -0.85f}};
    Obj("Grip", look)
        .Mesh(tb::ProceduralMesh::Extrude(grip, {}, h), toykit::PlasticMaterial(Deeper(kWood, 0.15f), 0.3f));
    // The neck is deeper than the blade and shallower than the grip. It starts at -0.5, inside the
    // blade, and ends at -1.0, inside the grip, so no gap shows at either joint.
    tb::ExtrudeOptions n;
    n.depth = 0.16f;
    n.bevelRadius = 0.05f;
    Obj("Neck", look)
        .Mesh(
            tb::ProceduralMesh::Extrude(
                std::vector<Vector2>{{-0.12f, -0.5f}, {-0.1f, -1.0f}, {0.1f, -1.0f}, {0.12f, -0.5f}}, {}, n),
            wood);
}

std::shared_ptr<tb::Material> BallMaterial() {
    auto m = toykit::PlasticMaterial(Color(1.0f, 0.52f, 0.12f), 0.55f);
    m->SetColor("_RimColor", Color(1.0f, 0.85f, 0.6f, 0.25f));
    return m;
}

std::shared_ptr<tb::Material> ShadowMaterial() {
    auto texture = tb::SdfArt::Texture(
        "GameAdd_PingPong.shadow", {.width = 64, .height = 64, .halfWidth = 1.0f, .bleed = Color(0, 0, 0, 0)},
        [](tb::SdfPainter& painter) {
            painter.FillShaded([](Vector2 p) { return Sdf::Circle(p, 1.0f); },
                               [](Vector2 p) {
                                   // The clamp matters because the squared falloff would rise
                                   // again past the rim. Opacity is 1 at the centre, 0.5625
                                   // halfway out and 0 at the rim, where it levels off without a
                                   // visible edge.
                                   const float d = std::min(1.0f, p.Magnitude());
                                   return Color(0.05f, 0.05f, 0.12f, (1 - d * d) * (1 - d * d));
                               });
        });
    auto m = tb::Material::Create("Unlit/Transparent");
    m->SetTexture("_MainTex", texture);
    return m;
}

std::shared_ptr<tb::AudioClip> PaddleSound() {
    return tb::Synth::Pock({.seed = 84, .size = 1.0f, .name = "pingpong.paddle"});
}

// Shares the paddle's generator but differs in seed, pitch and size, so a bounce and a hit can be
// told apart by ear.
std::shared_ptr<tb::AudioClip> TableSound() {
    return tb::Synth::Pock({.seed = 85, .pitch = 1.05f, .size = 0.0f, .name = "pingpong.table"});
}

std::shared_ptr<tb::AudioClip> WinSound() {
    return tb::Synth::Jingle({.seed = 86, .rising = true, .name = "pingpong.win"});
}

std::shared_ptr<tb::AudioClip> LoseSound() {
    return tb::Synth::Jingle({.seed = 87, .rising = false, .name = "pingpong.lose"});
}

}  // namespace GameAdd_PingPong::TableTennisArt
