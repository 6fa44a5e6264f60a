/*
 * Builds the toy's visible and audible parts from code: the style table, the xylophones, the mat
 * and the spark burst. Bar length, position and resting point are functions of the bar's index,
 * and both frame and bars are made from them, which keeps rails and pegs aligned. BuildXylophone
 * joins a style's colours and scale to that geometry and returns the root object with its sound
 * sources, which BuildScene passes on.
 */
#include "toys/Game_51/XylophoneArt.h"

#include <array>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/Game_51/Xylophone.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/OneShotBurst.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/sound/Notes.h"

namespace Game_51::XylophoneArt {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

constexpr float kLongest = 3.7f, kShortest = 2.3f;
constexpr float kBarDepth = 0.6f, kBarThickness = 0.16f;
constexpr float kRailY = 0.42f, kRailRadius = 0.09f;

// Falls evenly from 3.7 at bar 0 to 2.3 at bar 7, 0.2 a bar.
float BarLength(int i) {
    return kLongest + (kShortest - kLongest) * static_cast<float>(i) / static_cast<float>(kBars - 1);
}
// Centres the row on z = 0: bars 0 and 7 lie at -2.8 and 2.8.
float BarZ(int i) {
    return (static_cast<float>(i) - 0.5f * (kBars - 1)) * kBarSpacing;
}
// Where a bar rests on the rails: a fifth of its length in from each end, where it rings best.
float RestX(int i) {
    // Half the length less 0.22 of it: 1.036 for the longest bar and 0.644 for the shortest, used
    // on both sides of x = 0.
    return BarLength(i) * 0.5f - BarLength(i) * 0.22f;
}

std::shared_ptr<tb::Material> Metal(Color c) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", c);
    m->SetFloat("_Glossiness", 0.88f);
    m->SetFloat("_Specular", 0.75f);
    m->SetColor("_RimColor", Color(1, 1, 1, 0.25f));
    return m;
}

std::shared_ptr<tb::Material> Wood(Color c) {
    auto m = tb::Material::Create("Standard");
    m->SetMainTexture(toykit::MakeWoodTexture({.name = "xylophone frame",
                                               .light = Color(1, 1, 1),
                                               .dark = Color(0.78f, 0.7f, 0.62f),
                                               .width = 128,
                                               .height = 256,
                                               .rings = 4.0f,
                                               .seed = 51}));
    m->SetColor("_Color", c);
    m->SetFloat("_Glossiness", 0.45f);
    m->SetFloat("_Specular", 0.2f);
    return m;
}

// The frame in the xylophone's space: rails under the bars' resting points, crosspieces at the
// ends, round knobs where they meet.
std::shared_ptr<tb::Mesh> FrameMesh() {
    const float zLow = BarZ(0) - 0.55f, zHigh = BarZ(kBars - 1) + 0.55f;
    // Position and resting point both change linearly with the index, so one straight rail meets
    // the resting point of every bar. At the rail ends, 0.55 beyond the outer bars, t leaves the
    // range 0 to 1 and the line simply continues, giving about 1.07 at the near end and 0.61 at
    // the far one.
    auto railX = [](float z) {
        const float t = (z - BarZ(0)) / (BarZ(kBars - 1) - BarZ(0));
        return RestX(0) + (RestX(kBars - 1) - RestX(0)) * t;
    };
    std::vector<tb::MeshPart> parts;
    for (float side : {-1.0f, 1.0f}) {
        const std::array<Vector3, 2> rail = {Vector3(side * railX(zLow), kRailY, zLow),
                                             Vector3(side * railX(zHigh), kRailY, zHigh)};
        parts.push_back({Mesh::Tube(rail, kRailRadius * 1.6f, 20), Matrix4x4::identity()});
        for (float z : {zLow, zHigh})
            parts.push_back({Mesh::UvSphere(kRailRadius * 2.1f, 20, 12),
                             Matrix4x4::Translate({side * railX(z), kRailY, z})});
    }
    for (float z : {zLow, zHigh}) {
        const std::array<Vector3, 2> cross = {Vector3(-railX(z), kRailY - 0.04f, z),
                                              Vector3(railX(z), kRailY - 0.04f, z)};
        parts.push_back({Mesh::Tube(cross, kRailRadius * 1.3f, 16), Matrix4x4::identity()});
    }
    return tb::MergeMeshes(parts, "XylophoneFrame");
}

// A bar with softly rounded edges and the two holes' white pegs on top.
std::shared_ptr<tb::Mesh> BarMesh(int i) {
    const float length = BarLength(i);
    const float rest = RestX(i);
    // The last number of a part is its material slot: 0 for the body, 1 for the pegs.
    // BuildXylophone lists its materials in the same order, so change both together.
    std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedBox({length, kBarThickness, kBarDepth}, 0.06f, 3), Matrix4x4::identity(), std::nullopt,
         0},
    };
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back({Mesh::RoundedCylinder(0.07f, 0.05f, 0.02f, 16),
                         Matrix4x4::Translate({side * rest, kBarThickness * 0.5f + 0.01f, 0.0f}),
                         std::nullopt, 1});
    }
    return tb::MergeMeshes(parts, "XylophoneBar");
}

void AddMallet(Obj& parent, Vector3 at, float yaw, Color head) {
    const float stick = 2.2f;
    // A quarter turn about z lays the upright cylinder along x, where the head is attached; the
    // yaw then swings the whole mallet.
    const Quaternion along = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    // Stick and head carry their own colours under a white material, so one mesh with one material
    // does for the mallet. The head's centre sits 1.1 + 0.14 = 1.24 from the middle of the stick.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Cylinder(0.05f, stick, 12), Matrix4x4::TRS({0, 0, 0}, along, Vector3::one()),
         Color(0.96f, 0.86f, 0.66f), 0},
        {Mesh::UvSphere(0.21f, 24, 14), Matrix4x4::Translate({stick * 0.5f + 0.14f, 0, 0}), head, 0},
    };
    Obj("Mallet", parent)
        .At(at)
        .Euler({0.0f, yaw, 0.0f})
        .Mesh(tb::MergeMeshes(parts, "Mallet"), toykit::PlasticMaterial(Color::white(), 0.55f));
}

std::shared_ptr<tb::Texture2D> SparkTexture() {
    namespace Sdf = tb::Sdf;
    const tb::SdfArt::Surface surface{64, 64, 1.0f, Color(1, 1, 1, 0)};
    return tb::SdfArt::Texture("xylophone/spark", surface, [](tb::SdfPainter& painter) {
        painter.Shadow([](tb::Vector2 p) { return Sdf::Star5(p, 0.42f, 0.45f); }, {0.0f, 0.0f}, 0.2f,
                       Color(1, 1, 1, 0.7f));
        // White, so that each particle's startColor gives the star its hue.
        painter.Fill([](tb::Vector2 p) { return Sdf::Round(Sdf::Star5(p, 0.42f, 0.45f), 0.04f); },
                     Color::white());
    });
}

}  // namespace

// The table is a function-local static, so the returned span stays valid while the program runs.
// Order matters: BuildScene puts the first style in front and lays out the swap buttons in this
// order.
std::span<const Style> Styles() {
    static const std::array<Style, 3> styles = {{
        {"Rainbow",
         72,
         toykit::Notes::kMajor,
         {{0.95f, 0.22f, 0.26f},
          {1.0f, 0.52f, 0.16f},
          {1.0f, 0.82f, 0.18f},
          {0.38f, 0.8f, 0.3f},
          {0.18f, 0.74f, 0.78f},
          {0.24f, 0.5f, 0.96f},
          {0.42f, 0.34f, 0.88f},
          {0.74f, 0.36f, 0.9f}},
         {0.95f, 0.8f, 0.6f},
         {0.95f, 0.3f, 0.36f}},
        {"Pastel",
         67,
         toykit::Notes::kMajorPentatonic,
         {{1.0f, 0.66f, 0.7f},
          {1.0f, 0.78f, 0.6f},
          {1.0f, 0.92f, 0.6f},
          {0.7f, 0.92f, 0.66f},
          {0.6f, 0.9f, 0.9f},
          {0.64f, 0.78f, 1.0f},
          {0.78f, 0.7f, 1.0f},
          {0.96f, 0.7f, 0.96f}},
         {1.0f, 0.9f, 0.9f},
         {1.0f, 0.7f, 0.82f}},
        {"Jewel",
         69,
         toykit::Notes::kMinorPentatonic,
         {{0.62f, 0.08f, 0.26f},
          {0.78f, 0.2f, 0.16f},
          {0.86f, 0.56f, 0.12f},
          {0.1f, 0.56f, 0.34f},
          {0.06f, 0.46f, 0.56f},
          {0.12f, 0.26f, 0.7f},
          {0.32f, 0.16f, 0.62f},
          {0.56f, 0.14f, 0.58f}},
         {0.5f, 0.32f, 0.22f},
         {0.2f, 0.3f, 0.72f}},
    }};
    return styles;
}

Built BuildXylophone(const Style& style, int barLayer, float z) {
    Built built;
    Obj xylophone("Xylophone_" + style.name);
    xylophone.AtWorld({0.0f, 0.0f, z});
    built.xylophone = xylophone.Get();
    Obj("Frame", xylophone).Mesh(FrameMesh(), Wood(style.wood));
    // ScriptedMove finds this object by name and takes each child for a bar, so nothing else
    // belongs under it.
    Obj bars("Bars", xylophone);
    const auto pegs = toykit::PlasticMaterial(Color(0.97f, 0.97f, 0.95f), 0.5f);
    // Read by index without a check below, so the scale has to hold kBars notes.
    const std::vector<int> notes = toykit::Notes::Scale(style.root, style.degrees, kBars);
    for (int i = 0; i < kBars; ++i) {
        const int midi = notes[static_cast<size_t>(i)];
        // XylophoneController::Touch tells bars apart by this name, so equal notes side by side
        // would ring only once in a slide.
        Obj bar("Bar_" + toykit::Notes::Name(midi), bars);
        // Puts the bar's centre half a thickness below kBarTop, at y = 0.54, so that its top face
        // lies at 0.62.
        bar.At({0.0f, kBarTop - kBarThickness * 0.5f, BarZ(i)})
            .Layer(barLayer)
            .Mesh(BarMesh(i), Metal(style.bars[i]));
        bar->GetComponent<tb::MeshRenderer>()->SetSharedMaterials({Metal(style.bars[i]), pegs});
        // Gives the controller's ray a collider to hit.
        bar.Box();
        auto* source = toykit::AddSoundSource(*bar.Get());
        auto* note = bar.Add<Xylophone>();
        note->audioSource = source;
        note->_audioClip = toykit::Notes::Clip(midi, tb::Synth::NoteTimbre::Mallet, 1.6f);
        built.sources.emplace_back(source);
    }
    // Crossed above the top bar, their heads in the middle.
    AddMallet(xylophone, {-1.55f, 0.22f, BarZ(kBars - 1) + 1.75f}, 14.0f, style.bars[0]);
    // Yaw 166 is 180 - 14, the mirror image of the first mallet, so both heads point inwards, to
    // about x = -0.35 and 0.35.
    AddMallet(xylophone, {1.55f, 0.22f, BarZ(kBars - 1) + 1.75f}, 166.0f, style.bars[5]);
    return built;
}

void BuildTable() {
    auto mat = tb::Material::Create("Standard");
    mat->SetMainTexture(
        toykit::MakeFeltTexture({.name = "xylophone mat", .color = Color(0.25f, 0.36f, 0.62f), .seed = 51}));
    // Tiling 6 by 8 over a 30 by 40 plane keeps each repeat square, 5 units a side.
    mat->SetVector("_MainTex_ST", tb::Vector4(6.0f, 8.0f, 0, 0));
    mat->SetFloat("_Glossiness", 0.05f);
    Obj("Table").AtWorld({0.0f, 0.0f, 0.0f}).Mesh(Mesh::Plane(30.0f, 40.0f, 1, 1), mat);
}

tb::ParticleSystem* BuildSparks() {
    Obj o("Sparks");
    auto* p = toykit::AddOneShotBurst(o, {.shapeRadius = 0.08f});
    p->startSpeed = tb::MinMaxFloat(1.6f, 3.4f);
    p->startLifetime = tb::MinMaxFloat(0.35f, 0.6f);
    p->startSize = tb::MinMaxFloat(0.2f, 0.36f);
    p->startRotation = tb::MinMaxFloat(0.0f, 360.0f);
    p->startColor = tb::MinMaxColor(Color(1.0f, 1.0f, 0.85f), Color(1.0f, 0.82f, 0.3f));
    p->gravityModifier = 0.5f;
    p->damping = 2.5f;
    // At 18 sparks a note this has room for eight full bursts (144), and no spark lives longer
    // than 0.6 s.
    p->maxParticles = 160;
    // Alpha stays at 1 for the first 60% of a spark's life, then fades to 0 so that it does not
    // vanish abruptly.
    p->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 1}, {0.6f, 1}, {1, 0}});
    p->SetTexture(SparkTexture());
    p->randomSeed = 5101;
    return p;
}

}  // namespace Game_51::XylophoneArt
