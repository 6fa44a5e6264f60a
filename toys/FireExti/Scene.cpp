#include "toys/FireExti/Scene.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "toys/FireExti/FireArt.h"
#include "toys/FireExti/GameController.h"
#include "toys/FireExti/MoveEx.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyCounter.h"
#include "toys/kit/ui/ToyUi.h"

namespace FireExti {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;

constexpr float kNozzleDepth = -5.0f;
constexpr float kPitch = 25.0f;

tb::ParticleSystem* AddMist(Obj& mouth) {
    auto* p = mouth.Add<tb::ParticleSystem>();
    p->looping = true;
    p->playOnAwake = false;
    p->duration = 1.0f;
    p->rateOverTime = 110.0f;
    p->shape = tb::ParticleSystem::Shape::Cone;
    p->shapeAngle = 16.0f;
    p->shapeRadius = 0.03f;
    p->simulationSpace = tb::ParticleSystem::Space::World;
    p->startSpeed = tb::MinMaxFloat(2.6f, 3.6f);
    p->startLifetime = tb::MinMaxFloat(0.3f, 0.45f);
    p->startSize = tb::MinMaxFloat(0.06f, 0.1f);
    p->startRotation = tb::MinMaxFloat(0.0f, 360.0f);
    p->startColor = Color(0.95f, 0.97f, 1.0f, 0.55f);
    p->damping = 1.5f;
    p->maxParticles = 80;
    p->sizeOverLifetime = tb::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 4.0f);
    p->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 0.9f}, {0.6f, 0.6f}, {1, 0}});
    return p;
}

MoveEx* BuildNozzle(const GameController::Area& area) {
    Obj nozzle("Nozzle");
    nozzle.AtWorld({0.5f * (area.xMin + area.xMax), 0.8f, kNozzleDepth}).Body(1.0f);
    nozzle->GetComponent<tb::Rigidbody>()->SetIsKinematic(true);
    // Where the mist meets the wall, at the fires' depth.
    Obj("Spray", nozzle)
        .Box({0.0f, -0.58f, GameController::kWallDepth - kNozzleDepth}, {0.9f, 1.0f, 0.6f})
        .Trigger();
    Obj horn("Horn", nozzle);
    horn.Euler({kPitch, 0.0f, 0.0f}).Scale(1.4f);
    const auto red = toykit::PlasticMaterial(Color(0.86f, 0.1f, 0.08f), 0.75f);
    const auto black = toykit::PlasticMaterial(Color(0.08f, 0.08f, 0.09f), 0.45f);
    // The horn along +z, flaring to its mouth.
    Obj("Cone", horn)
        .At({0.0f, 0.0f, 0.05f})
        .Euler({90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Frustum(0.035f, 0.11f, 0.34f, 32), red);
    Obj("Rim", horn)
        .At({0.0f, 0.0f, 0.225f})
        .Euler({90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Torus(0.11f, 0.012f, 32, 8), black);
    Obj("Grip", horn)
        .At({0.0f, 0.0f, -0.16f})
        .Euler({90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::RoundedCylinder(0.045f, 0.16f, 0.02f), black);
    // From the grip's back down and out of sight.
    const std::vector<Vector3> hose = {{0.0f, 0.09f, -0.21f},
                                       {0.0f, 0.02f, -0.32f},
                                       {0.03f, -0.3f, -0.38f},
                                       {0.1f, -1.2f, -0.36f},
                                       {0.18f, -3.0f, -0.3f}};
    Obj("Hose", nozzle).Mesh(tb::ProceduralMesh::Tube(hose, 0.028f, 12), black);
    Obj mouth("Mist", horn);
    mouth.At({0.0f, 0.0f, 0.23f});
    AddMist(mouth);

    auto* hiss = toykit::AddSoundSource(*nozzle,
                                        tb::Synth::Hiss({.seed = 2601,
                                                         .pitch = 1.1f,
                                                         .wetness = 0.05f,
                                                         .speed = 0.9f,
                                                         .seconds = 2.0f,
                                                         .name = "fire.hiss"}),
                                        {.loop = true, .volume = 0.8f});
    auto* move = nozzle.Add<MoveEx>();
    move->soundEx = hiss;
    return move;
}

}  // namespace

void BuildExtinguisher(const ExtinguisherOptions& options) {
    toykit::BuildToyStage({.cameraPosition = {0.0f, 0.5f, -8.2f},
                           .lookAt = {0.0f, 0.42f, -3.93f},
                           .fieldOfView = 46.0f,
                           .top = Color(0.2f, 0.12f, 0.1f),
                           .bottom = Color(0.12f, 0.08f, 0.07f),
                           .lightEuler = {28.0f, 18.0f, 0.0f},
                           .backdropDistance = 4.0f});
    Obj wall("Wall");
    auto brickPicture = BrickTexture();
    brickPicture->SetWrap(tb::Texture::Wrap::Repeat);
    auto bricks = toykit::PictureMaterial(brickPicture, 0.15f);
    bricks->SetVector("_MainTex_ST", tb::Vector4(2.3f, 4.6f, 0.0f, 0.0f));
    Obj("Bricks", wall)
        .AtWorld({0.0f, 0.4f, -3.85f})
        .Euler({-90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(3.2f, 6.4f), bricks);

    Obj toy("FireExtinguisher");
    auto* controller = toy.Add<GameController>();
    for (const auto& [name, size] : {std::pair{"Fire", 1.0f}, std::pair{"FireSmall", 0.75f}}) {
        const bool second = options.twoColliderFires;
        controller->objectPrefabs.emplace_back([name, size, second](tb::Transform* parent) {
            tb::SceneObject* fire = MakeFire(parent, name, size);
            if (second) fire->AddComponent<tb::SphereCollider>()->SetRadius(0.12f);
            return fire;
        });
    }

    MoveEx* nozzle = BuildNozzle(GameController::NozzleArea(false));
    // The hiss follows the sound switch.
    toykit::AddToyChassis(*toy, {nozzle->soundEx});

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("Canvas");
    nozzle->CountFlameOffText =
        toykit::ToyUi::Counter("Count", &canvas->GetTransform(), {0.0f, 560.0f}, {800.0f, 160.0f},
                               "Fires out: ", 96.0f, Color(1.0f, 0.9f, 0.7f));
}

void BuildScene(tb::Scene&) {
    BuildExtinguisher({});
}

}  // namespace FireExti
