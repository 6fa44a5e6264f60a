/*
 * Builds the crushing room: a bench, a BrokenController wired to its camera, sound source and
 * debris system, three prop templates, six spawn points and a small UI. MakeKit creates the
 * meshes, materials and clips once, and PropTemplate wraps them in prefabs that build an object
 * only when instantiated. No prop is placed here; the controller does that from its Start, so its
 * lists and references must be filled before then. Whatever a tap should reach is on kRoomLayer,
 * and the "Pickup" tag tells props from furniture.
 */
#include <array>
#include <cmath>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_21/BrokenController.h"
#include "toys/Game_21/CrushProp.h"
#include "toys/Game_21/Scene.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/OneShotBurst.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_21 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

// Set on a prop's root, so body and collider grow together and the sizes below stay unscaled: a
// can 1.15 tall stands about 1.55 tall in the room.
constexpr float kPropScale = 1.35f;

std::shared_ptr<tb::Material> Plastic(Color color, float gloss = 0.5f) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", color);
    m->SetFloat("_Glossiness", gloss);
    m->SetFloat("_Specular", 0.4f);
    return m;
}

// Meshes and sounds of the props, made once per visit and shared by every prop of a kind.
struct PropKit {
    std::shared_ptr<tb::Mesh> can, egg, box;
    std::shared_ptr<tb::Material> canMaterial, eggMaterial, boxMaterial;
    std::vector<std::shared_ptr<tb::AudioClip>> canCrunch, eggCrunch, boxCrunch;
};

std::shared_ptr<tb::Mesh> CanMesh() {
    // A soda can: a metal body, a coloured band round its middle and the rims top and bottom.
    const auto body = tb::ProceduralMesh::RoundedCylinder(0.42f, 1.15f, 0.08f, 4, 40);
    // The band's radius is 0.005 more than the body's 0.42. With equal radii the two surfaces
    // would coincide and flicker against each other.
    const auto band = tb::ProceduralMesh::Cylinder(0.425f, 0.7f, 40);
    const auto rim = tb::ProceduralMesh::Torus(0.36f, 0.035f, 40, 8);
    const std::vector<tb::MeshPart> parts = {
        {body, tb::Matrix4x4::identity(), Color(0.82f, 0.84f, 0.88f)},
        {band, tb::Matrix4x4::identity(), Color(0.92f, 0.22f, 0.26f)},
        {rim, tb::Matrix4x4::Translate({0.0f, 0.57f, 0.0f}), Color(0.9f, 0.9f, 0.94f)},
    };
    return tb::MergeMeshes(parts, "Can");
}

std::shared_ptr<tb::Mesh> EggMesh() {
    // Wider toward the bottom, as eggs are.
    std::vector<Vector2> profile;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;  // 0 bottom, 1 top
        const float a = tb::Mathf::PI * t;
        // The last factor shrinks from 1 at the bottom to 0.82 at the top, which moves the bulge
        // down: a quarter of the way along, the radius is about 0.243, and at three quarters about
        // 0.220.
        const float r = 0.36f * std::sin(a) * (1.0f - 0.18f * t);
        // The end radii are set to exactly 0, since the sine of a float pi is not quite zero and
        // the poles might not close. Heights run from 0 at the first step to 0.96 at the last,
        // closer together near the poles, where the outline turns fastest.
        profile.emplace_back(i == 0 || i == kSteps ? 0.0f : r, 0.48f - 0.48f * std::cos(a) * 1.0f);
    }
    return tb::ProceduralMesh::Lathe(profile, 32);
}

std::shared_ptr<tb::Mesh> BoxMesh() {
    // A cardboard box with a strip of tape over its top.
    const auto box = tb::ProceduralMesh::RoundedBox({0.95f, 0.8f, 0.95f}, 0.04f, 2);
    // The tape is 0.02 thick and centred at 0.405, so it sinks 0.005 into the box, whose top is at
    // 0.4, and stands 0.015 proud. Its length of 0.97 passes the box by 0.01 at each end, which
    // keeps the end faces apart.
    const auto tape = tb::ProceduralMesh::Box({0.22f, 0.02f, 0.97f});
    const std::vector<tb::MeshPart> parts = {
        {box, tb::Matrix4x4::identity(), Color(0.78f, 0.58f, 0.38f)},
        {tape, tb::Matrix4x4::Translate({0.0f, 0.405f, 0.0f}), Color(0.88f, 0.78f, 0.56f)},
    };
    return tb::MergeMeshes(parts, "Box");
}

PropKit MakeKit() {
    PropKit kit;
    kit.can = CanMesh();
    kit.egg = EggMesh();
    kit.box = BoxMesh();
    // White, because the can and the box bring their colours in the merged parts. The egg is
    // lathed without a colour, so its tint has to come from its material.
    kit.canMaterial = Plastic(Color::white(), 0.75f);
    kit.eggMaterial = Plastic(Color(1.0f, 0.93f, 0.84f), 0.35f);
    kit.boxMaterial = Plastic(Color::white(), 0.15f);
    // Thin metal folding, a shell cracking and its wet inside, card giving way.
    kit.canCrunch = {
        tb::Synth::Crash(
            {.seed = 221, .pitch = 1.4f, .size = 0.15f, .pieces = 10, .seconds = 0.6f, .name = "crush.can"}),
        tb::Synth::Clink({.seed = 222, .size = 0.7f, .name = "crush.can.ring"})};
    kit.eggCrunch = {
        tb::Synth::Snap({.seed = 223, .pitch = 1.3f, .hardness = 0.3f, .name = "crush.egg"}),
        tb::Synth::Bubble({.seed = 224, .size = 0.7f, .wetness = 0.9f, .name = "crush.egg.splat"})};
    kit.boxCrunch = {tb::Synth::Knock({.seed = 225, .pitch = 0.6f, .hardness = 0.15f, .name = "crush.box"}),
                     tb::Synth::Crash({.seed = 226,
                                       .pitch = 0.5f,
                                       .size = 0.9f,
                                       .pieces = 6,
                                       .seconds = 0.5f,
                                       .name = "crush.box.fold"})};
    return kit;
}

tb::Prefab PropTemplate(const std::string& name, std::shared_ptr<tb::Mesh> mesh,
                        std::shared_ptr<tb::Material> material, Vector3 boxCentre, Vector3 boxSize,
                        Vector3 squash, std::vector<std::shared_ptr<tb::AudioClip>> crunch, Color debris) {
    // Captures by value: the closure holds its own shared pointers to mesh, material and clips.
    // The kit is a local of BuildBrokenScene and is gone when the controller instantiates a prop,
    // so capturing by reference would leave dangling references.
    return tb::Prefab([=](tb::Transform* parent) {
        Obj prop(name, parent);
        // The props stand on their base, on the point they are placed at.
        prop.Scale(kPropScale).Layer(kRoomLayer).Tag("Pickup");
        Obj(name + "_Body", prop).At({0.0f, 0.5f * boxSize.y, 0.0f}).Mesh(mesh, material);
        // The collider belongs on the tagged root, not on the body: BrokenController::Update
        // checks the tag of the very transform the ray hit, and an untagged child would be felt
        // but not crushed.
        prop.Box(boxCentre, boxSize);
        auto* crush = prop.Add<CrushProp>();
        crush->squash = squash;
        crush->crunch = crunch;
        crush->debrisColor = debris;
        return prop.Get();
    });
}

// One system serves all kinds of prop. Scatter passes only a position, a colour and a count, so
// the speed, life, size and spin set here apply to each burst. The cap of 400 is shared by bursts
// that overlap, and no piece lives longer than 0.9 s.
tb::ParticleSystem* Debris() {
    Obj o("Debris");
    auto* p = toykit::AddOneShotBurst(o, {.shapeRadius = 0.3f});
    p->startSpeed = tb::MinMaxFloat(2.0f, 5.0f);
    p->startLifetime = tb::MinMaxFloat(0.5f, 0.9f);
    p->startSize = tb::MinMaxFloat(0.06f, 0.16f);
    p->startRotation = tb::MinMaxFloat(0.0f, 360.0f);
    p->rotationOverLifetime = tb::MinMaxFloat(-360.0f, 360.0f);
    p->gravityModifier = 1.4f;
    p->damping = 0.6f;
    p->maxParticles = 400;
    p->randomSeed = 2102;
    p->Play();
    return p;
}

}  // namespace

void BuildBrokenScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 9.0f, -13.5f};
    stage.lookAt = {0.0f, 0.3f, 0.9f};
    stage.fieldOfView = 40.0f;
    stage.top = Color(0.86f, 0.90f, 0.96f);
    stage.bottom = Color(0.64f, 0.70f, 0.80f);
    tb::Camera* camera = toykit::BuildToyStage(stage);

    // The workbench: planks, felt-free, taking taps (felt only) like the brick.
    Obj bench("Bench");
    // Half a plank's thickness below zero, which puts the bench's top at y 0, the height of the
    // spawn points. Change the thickness and this offset together, or props will float or sink.
    bench.AtWorld({0.0f, -0.25f, 0.8f}).Layer(kRoomLayer);
    for (int k = 0; k < 5; ++k) {
        // Planks are 1.6 apart and 1.55 deep, leaving gaps of 0.05. The blend between the two
        // browns goes 0, 0.25, 0.5 and starts over, so neighbours differ.
        Obj("Plank_" + std::to_string(k), bench)
            .At({0.0f, 0.0f, -3.2f + 1.6f * static_cast<float>(k)})
            .Layer(kRoomLayer)
            .Mesh(tb::ProceduralMesh::RoundedBox({8.4f, 0.5f, 1.55f}, 0.08f, 2),
                  Plastic(Color::Lerp(Color(0.80f, 0.60f, 0.40f), Color(0.72f, 0.52f, 0.34f),
                                      0.25f * static_cast<float>(k % 3)),
                          0.25f))
            .Box();
    }
    Obj("Brick")
        .AtWorld({-1.1f, 0.0f, -2.4f})
        .Euler({0.0f, 24.0f, 0.0f})
        .Layer(kRoomLayer)
        .Mesh(tb::ProceduralMesh::RoundedBox({1.2f, 0.5f, 0.6f}, 0.05f, 2),
              Plastic(Color(0.72f, 0.30f, 0.24f), 0.1f))
        .Box();

    Obj room("CrushRoom");
    auto* source = toykit::AddSoundSource(*room.Get());
    toykit::AddToyChassis(*room.Get(), {source});
    auto* controller = room.Add<BrokenController>();
    controller->_mainCamera = camera;
    // A bit mask, not a layer number: layer 3, for example, would be 8.
    controller->_layerCheck = 1 << kRoomLayer;
    // Ample reach: the far corners of the bench are about 21 units from the camera.
    controller->_rangeCheck = 60.0f;
    controller->audioSource = source;
    controller->debris = Debris();

    const PropKit kit = MakeKit();
    // Spawn draws an index over this whole list, so a new kind of prop needs only another entry
    // here. The box centres and sizes are in the prop's own units, before kPropScale.
    controller->_objCreates = {
        PropTemplate("Can", kit.can, kit.canMaterial, {0.0f, 0.58f, 0.0f}, {0.9f, 1.16f, 0.9f},
                     {1.18f, 0.3f, 1.18f}, kit.canCrunch, Color(0.85f, 0.86f, 0.9f)),
        PropTemplate("Egg", kit.egg, kit.eggMaterial, {0.0f, 0.48f, 0.0f}, {0.72f, 0.96f, 0.72f},
                     {1.5f, 0.12f, 1.5f}, kit.eggCrunch, Color(1.0f, 0.8f, 0.25f)),
        PropTemplate("Box", kit.box, kit.boxMaterial, {0.0f, 0.4f, 0.0f}, {0.95f, 0.8f, 0.95f},
                     {1.25f, 0.22f, 1.25f}, kit.boxCrunch, Color(0.7f, 0.5f, 0.3f)),
    };
    // Two rows of three: k = 0 gives (-2.2, 0, -0.4) and k = 4 gives (0, 0, 2). The widest prop,
    // the box, is about 1.28 across once scaled, so neighbours 2.2 apart don't touch.
    for (int k = 0; k < 6; ++k) {
        Obj point("Point_" + std::to_string(k), room);
        point.At({-2.2f + 2.2f * static_cast<float>(k % 3), 0.0f, k < 3 ? -0.4f : 2.0f});
        controller->_transPoint.emplace_back(&point.Transform());
    }

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    toykit::ToyUi::Label("Hint", &canvas->GetTransform(), {0.0f, 560.0f}, {800.0f, 100.0f}, "Tap to crush!",
                         72.0f);
    tb::RectTransform* tray = toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 230.0f, 190.0f);
    tb::Button* back =
        toykit::ToyUi::PictureButton("ButtonBack", tray, {0.0f, 0.0f}, 140.0f, Color(0.44f, 0.66f, 0.96f),
                                     tb::Sprites::Get(tb::Icon::ArrowLeft));
    // A press here doesn't also tap the bench behind it, because the controller's Update ignores a
    // pointer over the UI. With no current engine the click does nothing.
    toykit::ToyUi::OnClick(back, controller, [](BrokenController&) {
        if (tb::Engine* engine = tb::Engine::Current()) engine->Scenes().LoadScene("Game_21");
    });
}

}  // namespace Game_21
