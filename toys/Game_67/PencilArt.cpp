/*
 * Makes the look and sound of the pencil box in code: meshes, materials, confetti, desk and clips.
 * BoxTemplate builds the shared meshes and materials once, then returns a prefab whose function
 * assembles a tin from them and hands the ColorBox its hinge, pencils and confetti. The size
 * constants tie the parts together, so a change to the tin also moves its lid, lining and hinge.
 */
#include "toys/Game_67/PencilArt.h"

#include <array>
#include <string>
#include <vector>

#include "platform/audio/synth/Synth.h"
#include "platform/engine/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/Game_67/ColorBox.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/OneShotBurst.h"
#include "toys/kit/sound/SoundLayers.h"

namespace Game_67::PencilArt {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

constexpr float kPencilLength = 2.5f;
// Part of the pencil's length, not added to it: the body gets 2.5 - 0.36 = 2.14.
constexpr float kTipLength = 0.36f;
constexpr float kTinWidth = 3.2f, kTinDepth = 3.6f, kTinHeight = 0.42f, kWall = 0.07f;

// Along +z with the tip forward: a hexagonal body (submesh 0, the paint), a cone of bare wood
// (submesh 1) and the lead (the paint again).
std::shared_ptr<tb::Mesh> PencilMesh() {
    // Turns the round parts, which are built along y, to lie along z.
    const Quaternion alongZ = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    const float body = kPencilLength - kTipLength;
    const float leadLength = 0.1f, leadRadius = 0.04f;
    // The parts meet end to end about the pencil's middle: body from -1.25 to 0.89, wood from 0.89
    // to 1.15, lead from 1.15 to 1.25. The wood alone names submesh 1, and the order of the
    // renderer's materials in BoxTemplate relies on that.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Cylinder(kPencilRadius, body, 6),
         Matrix4x4::TRS({0, 0, -kTipLength * 0.5f}, alongZ, Vector3::one())},
        {Mesh::Frustum(kPencilRadius * 0.96f, leadRadius, kTipLength - leadLength, 24),
         Matrix4x4::TRS({0, 0, body * 0.5f - kTipLength * 0.5f + (kTipLength - leadLength) * 0.5f}, alongZ,
                        Vector3::one()),
         std::nullopt, 1},
        {Mesh::Cone(leadRadius, leadLength, 16),
         Matrix4x4::TRS({0, 0, kPencilLength * 0.5f - leadLength * 0.5f}, alongZ, Vector3::one())},
    };
    return tb::MergeMeshes(parts, "Pencil");
}

// Makes a new material on each call, so a pencil with its own paint can be recoloured without
// touching the rest.
std::shared_ptr<tb::Material> Paint(Color c) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", c);
    m->SetFloat("_Glossiness", 0.55f);
    m->SetFloat("_Specular", 0.35f);
    m->SetColor("_RimColor", Color(1, 1, 1, 0.12f));
    return m;
}

std::shared_ptr<tb::Material> Metal(Color c) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", c);
    m->SetFloat("_Glossiness", 0.9f);
    m->SetFloat("_Specular", 0.85f);
    m->SetColor("_RimColor", Color(1, 1, 1, 0.3f));
    return m;
}

// The open tin: a floor and four walls with rolled rims.
std::shared_ptr<tb::Mesh> TinMesh() {
    // The walls are set in by half their thickness, which keeps their outer faces on the given
    // size: the side walls sit at x = 1.565 either way and end at 1.6. The underside of the floor
    // is at y = 0, the tin's own origin.
    const float w = kTinWidth, d = kTinDepth, h = kTinHeight;
    std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedBox({w, kWall, d}, 0.03f, 2), Matrix4x4::Translate({0, kWall * 0.5f, 0})},
        {Mesh::RoundedBox({kWall, h, d}, 0.03f, 2), Matrix4x4::Translate({-(w - kWall) * 0.5f, h * 0.5f, 0})},
        {Mesh::RoundedBox({kWall, h, d}, 0.03f, 2), Matrix4x4::Translate({(w - kWall) * 0.5f, h * 0.5f, 0})},
        {Mesh::RoundedBox({w, h, kWall}, 0.03f, 2), Matrix4x4::Translate({0, h * 0.5f, -(d - kWall) * 0.5f})},
        {Mesh::RoundedBox({w, h, kWall}, 0.03f, 2), Matrix4x4::Translate({0, h * 0.5f, (d - kWall) * 0.5f})},
    };
    return tb::MergeMeshes(parts, "Tin");
}

// The lid in its hinge's space: it reaches from the hinge along +z, a band of eight colours
// printed across its top.
std::shared_ptr<tb::Mesh> LidMesh() {
    // The extra 0.06 lets the lid overhang the tin by 0.03 at each side. The second part is a lip
    // along the far edge, reaching from 0.10 below the hinge line to 0.02 above it, where it runs
    // into the plate.
    const float w = kTinWidth + 0.06f, d = kTinDepth + 0.06f, t = 0.07f;
    std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedBox({w, t, d}, 0.03f, 2), Matrix4x4::Translate({0, t * 0.5f, d * 0.5f})},
        {Mesh::RoundedBox({w, 0.12f, kWall}, 0.03f, 2), Matrix4x4::Translate({0, -0.04f, d - kWall * 0.5f})},
    };
    const Color band[] = {toykit::ToyPalette::Red,    toykit::ToyPalette::Orange, toykit::ToyPalette::Yellow,
                          toykit::ToyPalette::Green,  toykit::ToyPalette::Teal,   toykit::ToyPalette::Blue,
                          toykit::ToyPalette::Purple, toykit::ToyPalette::Pink};
    // A quarter unit stays bare at either side: (3.26 - 0.5) / 8 = 0.345 for each stripe. Stripes
    // are drawn at nine tenths of that to leave gaps, with centres running from -1.2075 to 1.2075.
    const float stripe = (w - 0.5f) / 8.0f;
    for (int i = 0; i < 8; ++i) {
        // On the lid's outer face, which is -y in the hinge's space once the lid is shut (the
        // hinge is turned half round about y, so its +z runs toward the front).
        parts.push_back({Mesh::Box({stripe * 0.9f, 0.01f, d * 0.55f}),
                         Matrix4x4::Translate({-(w - 0.5f) * 0.5f + stripe * (static_cast<float>(i) + 0.5f),
                                               t + 0.004f, d * 0.5f}),
                         band[i]});
    }
    return tb::MergeMeshes(parts, "Lid");
}

std::shared_ptr<tb::Texture2D> ConfettiSheet() {
    namespace Sdf = tb::Sdf;
    // The background is white with no alpha, so the soft edges of the white shapes blend without a
    // dark fringe.
    const tb::SdfArt::Surface surface{128, 128, 1.0f, Color(1, 1, 1, 0)};
    return tb::SdfArt::Texture("pencil-box/confetti", surface, [](tb::SdfPainter& painter) {
        // Each of the four shapes is centred in its own quarter and stays inside it. This matches
        // the two by two tiles the particle system cuts the sheet into; a larger shape would show
        // up in its neighbour's frame.
        painter.Fill(
            [](tb::Vector2 p) {
                return Sdf::RoundBox(p - tb::Vector2(-0.5f, 0.5f), {0.34f, 0.16f}, 0.04f);
            },
            Color::white());
        painter.Fill(
            [](tb::Vector2 p) {
                return Sdf::Round(Sdf::Star5(p - tb::Vector2(0.5f, 0.5f), 0.34f, 0.45f), 0.03f);
            },
            Color::white());
        painter.Fill([](tb::Vector2 p) { return Sdf::Circle(p - tb::Vector2(-0.5f, -0.5f), 0.26f); },
                     Color::white());
        painter.Fill(
            [](tb::Vector2 p) {
                return Sdf::RoundBox(p - tb::Vector2(0.5f, -0.5f), {0.12f, 0.3f}, 0.04f);
            },
            Color::white());
    });
}

void AddConfetti(Obj& box, ColorBox& colorBox) {
    Obj o("Confetti", box);
    // The pitch of -90 turns the cone's z axis upward, so the burst leaves the tin toward the
    // lid's side.
    o.At({0.0f, 0.5f, 0.0f}).Euler({-90.0f, 0.0f, 0.0f});
    auto* p = toykit::AddOneShotBurst(
        o, {.shape = tb::ParticleSystem::Shape::Cone, .shapeRadius = 0.8f, .count = 70, .duration = 0.2f});
    p->shapeAngle = 40.0f;
    p->startSpeed = tb::MinMaxFloat(4.0f, 7.0f);
    p->startLifetime = tb::MinMaxFloat(1.4f, 2.0f);
    p->startSize = tb::MinMaxFloat(0.1f, 0.18f);
    p->startRotation = tb::MinMaxFloat(0.0f, 360.0f);
    p->rotationOverLifetime = tb::MinMaxFloat(-480.0f, 480.0f);
    // The shapes on the sheet are white, so this tint alone gives the pieces their colour.
    p->startColor = tb::MinMaxColor(Color(1.0f, 0.3f, 0.5f), Color(0.3f, 0.7f, 1.0f));
    // Weak gravity and damping together slow the fast start into a drift.
    p->gravityModifier = 0.35f;
    p->damping = 1.6f;
    p->maxParticles = 120;
    p->textureSheet = tb::ParticleSystem::TextureSheet{.tilesX = 2, .tilesY = 2, .randomFrame = true};
    // Fully opaque for the first 70 percent of a piece's life, then fading to nothing at its end,
    // so pieces do not vanish abruptly.
    p->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 1}, {0.7f, 1}, {1, 0}});
    p->SetTexture(ConfettiSheet());
    // A fixed seed repeats the same burst.
    p->randomSeed = 6701;
    colorBox._parEffect = p;
}

}  // namespace

tb::Prefab BoxTemplate(int pencilLayer, float lookPitch) {
    // Made once here and captured by value below, so the prefab keeps them alive and its tins
    // share them.
    const auto pencil = PencilMesh();
    const auto tin = TinMesh();
    const auto lid = LidMesh();
    const auto silver = Metal(Color(0.82f, 0.84f, 0.88f));
    const auto lidPaint = toykit::PlasticMaterial(Color(0.96f, 0.96f, 0.98f), 0.8f);
    const auto wood = Paint(Color(0.93f, 0.76f, 0.55f));
    // Bare wood should shine less than paint. Set before the capture, it holds for the pencils of
    // every tin.
    wood->SetFloat("_Glossiness", 0.15f);
    const auto lining = toykit::PlasticMaterial(Color(0.22f, 0.24f, 0.32f), 0.2f);
    return tb::Prefab([=](tb::Transform* parent) -> tb::SceneObject* {
        Obj box("Box", parent);
        auto* colorBox = box.Add<ColorBox>();
        Obj("Tin", box).Mesh(tin, silver);
        Obj("Lining", box)
            .At({0, kWall + 0.005f, 0})
            .Mesh(Mesh::Box({kTinWidth - 2 * kWall, 0.01f, kTinDepth - 2 * kWall}), lining);
        Obj hinge("Hinge", box);
        // The hinge sits on the rim of the back wall, at y = 0.42 and z = 1.8. The lid's mesh
        // starts at this point, so turning the hinge swings the whole lid.
        hinge.At({0.0f, kTinHeight, kTinDepth * 0.5f}).Euler({0.0f, ColorBox::kLidYaw, 0.0f});
        Obj("Lid", hinge).Mesh(lid, lidPaint);
        colorBox->_nap = &hinge.Transform();
        Obj pencils("Pencils", box);
        colorBox->_ColorPenil = &pencils.Transform();
        const Color start[] = {toykit::ToyPalette::Red,    toykit::ToyPalette::Orange,
                               toykit::ToyPalette::Yellow, toykit::ToyPalette::Green,
                               toykit::ToyPalette::Teal,   toykit::ToyPalette::Blue,
                               toykit::ToyPalette::Purple, toykit::ToyPalette::Pink};
        // The names "0", "1" and so on record the order of creation and remain when the pencils
        // are shuffled. `start` has eight colours, so `kPencils` must not exceed eight.
        for (int i = 0; i < kPencils; ++i) {
            // Centres the row on the tin: with eight pencils the offsets run from -3.5 to 3.5
            // spacings.
            const float x = (static_cast<float>(i) - 0.5f * (kPencils - 1)) * kPencilSpacing;
            Obj p(std::to_string(i), pencils);
            // Turned a twelfth so a flat of the hexagon faces up.
            p.At({x, kFloorY + kPencilRadius, -0.1f}).Euler({0.0f, 0.0f, 30.0f}).Layer(pencilLayer);
            // Paint is made per pencil, unlike the wood, because each one shows a colour of its
            // own.
            const auto paint = Paint(start[i]);
            p.Mesh(pencil, paint);
            // The order follows the submeshes of PencilMesh: paint for 0, wood for 1. It comes
            // after the call that gives the object its mesh, as the renderer has to exist.
            p->GetComponent<tb::MeshRenderer>()->SetSharedMaterials({paint, wood});
            // At 2.4 radii the box is a little taller than the pencil's two, and its length takes
            // in the tip.
            p.Box({}, Vector3(kPencilSpacing, kPencilRadius * 2.4f, kPencilLength));
        }
        AddConfetti(box, *colorBox);
        Obj label("NumberText", box);
        // Scale zero keeps the number hidden until the countdown enlarges it. The pitch is handed
        // in by the caller so the text can be tilted to suit the view.
        label.At({0.0f, 1.3f, -0.3f}).Euler({lookPitch, 0.0f, 0.0f}).Scale(0.0f);
        auto* text = label.Add<tb::WorldText>();
        text->SetFontSize(1.5f);
        text->SetFontStyle(tb::Text::FontStyle::Bold);
        text->SetColor(Color(1.0f, 0.98f, 0.9f));
        text->SetText("3");
        return box.Get();
    });
}

void BuildDesk() {
    auto desk =
        toykit::SurfaceMaterial(toykit::MakeWoodTexture({.name = "pencil desk",
                                                         .light = Color(0.84f, 0.64f, 0.42f),
                                                         .dark = Color(0.66f, 0.46f, 0.28f),
                                                         .width = 256,
                                                         .height = 256,
                                                         .boards = 4,
                                                         .seed = 67}),
                                {.tiling = tb::Vector2(3.0f, 2.0f), .glossiness = 0.6f, .specular = 0.3f});
    // Lies 0.01 below the tin's underside, since two surfaces at the same height would flicker
    // against each other.
    Obj("Desk").AtWorld({0.0f, -0.01f, 2.0f}).Mesh(Mesh::Plane(36.0f, 24.0f, 1, 1), desk);
}

Sounds MakeSounds() {
    using toykit::SoundLayers::Layer;
    // The clip names matter beyond this function: the audio record is searched by them, so
    // renaming one means changing the tests as well.
    Sounds s;
    const std::array<Layer, 2> pick = {{
        {tb::Synth::Pop({.seed = 671, .pitch = 1.5f, .wetness = 0.05f, .seconds = 0.08f}), 0.0f, 0.8f},
        {tb::Synth::HardClick({.seed = 672, .pitch = 1.3f}), 0.01f, 0.7f},
    }};
    s.pick = toykit::SoundLayers::Mix("pencil.pick", pick);
    s.drop = tb::Synth::Knock(
        {.seed = 673, .pitch = 1.35f, .hardness = 0.55f, .seconds = 0.25f, .name = "pencil.drop"});
    const std::array<int, 5> tune = {67, 71, 74, 79, 83};
    s.solved =
        toykit::SoundLayers::Arpeggio("pencil.solved", tune, tb::Synth::NoteTimbre::Mallet, 0.08f, 1.1f);
    return s;
}

}  // namespace Game_67::PencilArt
