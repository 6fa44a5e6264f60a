#include "toys/Game_28/Scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "toys/Game_28/FlowerArt.h"
#include "toys/Game_28/FlowerGame.h"
#include "toys/Game_28/GroungMgr.h"
#include "toys/Game_28/PetalScript.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/sound/SoundLayers.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_28 {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

constexpr Vector3 kHead{0.0f, 3.05f, 0.0f};
constexpr float kPetalBase = 0.2f, kPetalLength = 1.05f, kPetalWidth = 0.46f;

std::shared_ptr<tb::Material> Sheet(float gloss) {
    auto m = tb::Material::Create("Standard");
    m->SetFloat("_Glossiness", gloss);
    m->SetFloat("_Cull", 0.0f);
    return m;
}

// A soft pop of the petal coming away over a short rustle of it leaving its neighbours.
std::shared_ptr<tb::AudioClip> PluckSound() {
    const std::array<toykit::SoundLayers::Layer, 2> layers = {{
        {tb::Synth::Whoosh({.seed = 28, .pitch = 1.9f, .seconds = 0.22f}), 0.0f, 0.45f},
        {tb::Synth::Pop({.seed = 29, .pitch = 0.78f, .wetness = 0.15f, .seconds = 0.12f}), 0.03f, 1.0f},
    }};
    return toykit::SoundLayers::Mix("flower pluck", layers);
}

void BuildGround(tb::Transform*& groundOut) {
    auto grass = toykit::PictureMaterial(
        toykit::MakeFeltTexture(
            {.name = "lawn", .color = Color(0.34f, 0.60f, 0.22f), .blotch = 0.2f, .seed = 281}),
        0.05f);
    grass->SetVector("_MainTex_ST", tb::Vector4(8.0f, 8.0f, 0.0f, 0.0f));
    Obj ground("Ground");
    ground.AtWorld({0.0f, 0.0f, 4.0f})
        .Mesh(Mesh::Plane(40.0f, 30.0f), grass)
        .Box({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 30.0f});
    Obj("Tufts", ground).At({0.0f, 0.0f, -5.0f}).Mesh(FlowerArt::Grass(4.0f, 9.0f, 90, 282), Sheet(0.1f));
    groundOut = &ground.Transform();
}

void BuildStem() {
    const auto green = toykit::PlasticMaterial(Color(0.30f, 0.58f, 0.22f), 0.35f);
    const std::vector<Vector3> path = {{0.0f, kHead.y, 0.12f},
                                       {0.03f, 2.3f, 0.14f},
                                       {-0.06f, 1.5f, 0.16f},
                                       {-0.02f, 0.7f, 0.18f},
                                       {0.05f, 0.0f, 0.2f}};
    Obj("Stem").Mesh(Mesh::Tube(path, 0.065f, 12), green);
    const auto leafSheet = Sheet(0.3f);
    const auto leaf =
        FlowerArt::Petal(0.0f, 1.0f, 0.42f, 0.12f, Color(0.22f, 0.48f, 0.16f), Color(0.46f, 0.72f, 0.28f));
    Obj("Leaf_Left").At({-0.03f, 1.25f, 0.12f}).Euler({-20.0f, 0.0f, 58.0f}).Mesh(leaf, leafSheet);
    Obj("Leaf_Right")
        .At({0.0f, 0.75f, 0.14f})
        .Euler({-20.0f, 0.0f, -62.0f})
        .Scale(0.85f)
        .Mesh(leaf, leafSheet);
}

}  // namespace

tb::Vector3 PetalGrip(const PetalScript& petal) {
    return petal.GetTransform().TransformPoint({0.0f, kPetalBase + 0.62f * kPetalLength, -0.05f});
}

void BuildScene(tb::Scene&) {
    Obj toy("FlowerToy");
    auto pluck = PluckSound();
    toy.Sound(pluck);
    auto* source = toy->GetComponent<tb::AudioSource>();
    toykit::AddToyChassis(*toy, {source});
    tb::Physics::IgnoreLayerCollision(kPetalLayer, kFallenLayer);

    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.0f, 3.0f, -8.8f},
                                                .lookAt = {0.0f, 2.05f, 0.0f},
                                                .fieldOfView = 40.0f,
                                                .top = Color(0.55f, 0.76f, 0.97f),
                                                .bottom = Color(0.88f, 0.94f, 0.97f),
                                                .lightEuler = {40.0f, 25.0f, 0.0f},
                                                .backdropDistance = 24.0f,
                                                .shadowStrength = 0.45f});
    tb::Transform* ground = nullptr;
    BuildGround(ground);
    BuildStem();

    Obj flower("Flower");
    flower.AtWorld(kHead);
    const auto petalSheet = Sheet(0.35f);
    const auto petalMesh = FlowerArt::Petal(kPetalBase, kPetalLength, kPetalWidth, 0.1f,
                                            Color(1.0f, 0.97f, 0.96f), Color(0.96f, 0.46f, 0.66f));
    for (int k = 0; k < kPetals; ++k) {
        // Alternate petals sit a hair apart in depth, so overlapping roots never flicker.
        Obj petal("Petal_" + std::to_string(k), flower);
        petal.At({0.0f, 0.0f, 0.012f * static_cast<float>(k % 2)})
            .Euler({0.0f, 0.0f, 36.0f * static_cast<float>(k)})
            .Layer(kPetalLayer)
            .Mesh(petalMesh, petalSheet)
            // Only the outer part of the petal: round the middle they overlap, and held or fallen
            // they would push one another about.
            .Box({0.0f, kPetalBase + 0.62f * kPetalLength, -0.05f}, {0.22f, 0.62f * kPetalLength, 0.1f})
            .Body(0.05f);
        auto* body = petal->GetComponent<tb::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        // Light and draggy, so it drifts down rather than drops.
        body->SetDrag(3.0f);
        body->SetAngularDrag(0.8f);
        petal.Add<PetalScript>();
    }
    // The centre: a yellow dome studded a little darker, no collider (a press there holds nothing).
    Obj("Centre", flower)
        .At({0.0f, 0.0f, -0.06f})
        .Scale({1.0f, 1.0f, 0.55f})
        .Mesh(Mesh::UvSphere(0.3f, 28, 14), toykit::PlasticMaterial(Color(0.99f, 0.78f, 0.16f), 0.3f));

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    // The count down on the grass, clear of the overlay's buttons and of the flower.
    const Color cream(1.0f, 0.98f, 0.92f);
    toykit::ToyUi::Label("Caption", &canvas->GetTransform(), {0.0f, -700.0f}, {400.0f, 70.0f}, "Petals",
                         52.0f, cream.WithAlpha(0.85f), false);
    tb::Text* count = toykit::ToyUi::Label("Count", &canvas->GetTransform(), {0.0f, -790.0f},
                                           {300.0f, 120.0f}, "0", 100.0f, cream);

    auto* game = flower.Add<FlowerGame>();
    game->rangeCheck = 100.0f;
    game->layerCheck = (1 << kPetalLayer) | (1 << kFallenLayer);
    game->mainCamera = camera;
    game->audioSource = source;
    game->audioClip = pluck;
    game->textAll = count;
    game->fallenLayer = kFallenLayer;
    for (int i = 0; i < flower.Transform().ChildCount(); ++i) {
        if (auto* petal = flower.Transform().GetChild(i)->GetComponent<PetalScript>())
            petal->flowerGame = game;
    }
    ground->Owner().AddComponent<GroungMgr>()->flowerGame = game;
}

}  // namespace Game_28
