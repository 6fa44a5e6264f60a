/*
 * Builds the whole aquarium from code: stage and camera, scenery, sounds, fish templates and the
 * places where fish enter and leave. BuildScene makes the scenery first, then fills in the
 * AquariumController, which does the rest once the scene runs. Fish swim in the plane z 0, and the
 * scenery stands behind it at greater z, away from the camera at z −10. The scenery varies through
 * sines of the index and not through random numbers, so it looks the same on each load and leaves
 * the seeded random sequence alone.
 */
#include "toys/Game_59/Scene.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/base/Str.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_59/AquariumController.h"
#include "toys/Game_59/FishModels.h"
#include "toys/kit/PatternTexture.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace Game_59 {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;

// Shared by the colliders of the fish and the mask of the tap ray; the two must agree or no tap
// finds a fish.
constexpr int kFishLayer = 10;
// Lies below the deepest spawn depth of −4, so fish swim clear of the sand.
constexpr float kSandY = -4.9f;

void BuildSand() {
    toykit::PatternStyle style;
    style.name = "aquarium/sand";
    style.pattern = toykit::Pattern::Dots;
    style.base = Color(0.93f, 0.84f, 0.62f);
    style.accent = Color(0.84f, 0.72f, 0.5f);
    auto sand = toykit::PictureMaterial(toykit::MakePatternTexture(style), 0.1f);
    // Repeats the dot pattern six times each way across the 12 by 12 plane, so one tile covers 2
    // units.
    sand->SetVector("_MainTex_ST", tb::Vector4(6.0f, 6.0f, 0.0f, 0.0f));
    Obj("Sand").AtWorld({0.0f, kSandY, 0.0f}).Mesh(tb::ProceduralMesh::Plane(12.0f, 12.0f), sand);
    // Pebbles.
    const Color stones[] = {Color(0.55f, 0.52f, 0.5f), Color(0.8f, 0.42f, 0.36f), Color(0.42f, 0.5f, 0.62f),
                            Color(0.9f, 0.88f, 0.82f)};
    const auto pebble = tb::ProceduralMesh::UvSphere(0.5f, 16, 10);
    for (int i = 0; i < 9; ++i) {
        // Even steps of 0.55 with up to 0.2 of shift either way, so the row does not look ruled.
        const float x = -2.2f + 0.55f * static_cast<float>(i) + 0.2f * std::sin(static_cast<float>(i) * 2.3f);
        const float z = 0.6f + 0.8f * std::fabs(std::sin(static_cast<float>(i) * 1.7f));
        const float s = 0.22f + 0.1f * std::fabs(std::cos(static_cast<float>(i) * 3.1f));
        Obj(tb::Str("Pebble_", i))
            .AtWorld({x, kSandY + 0.04f, z})
            .Scale({s * 1.4f, s * 0.6f, s})
            .Mesh(pebble, toykit::PlasticMaterial(stones[i % 4], 0.6f));
    }
}

// A blade of weed: a ribbon of tube rising from the sand, swaying from its root.
void BuildWeeds() {
    const Color greens[] = {Color(0.16f, 0.62f, 0.3f), Color(0.3f, 0.72f, 0.22f), Color(0.1f, 0.5f, 0.36f)};
    const float xs[] = {-1.9f, -1.55f, -0.7f, 0.9f, 1.45f, 1.85f, 0.2f};
    for (int i = 0; i < 7; ++i) {
        const float h = 1.6f + 0.7f * std::fabs(std::sin(static_cast<float>(i) * 1.9f));
        std::vector<Vector3> path;
        for (int k = 0; k <= 12; ++k) {
            const float t = static_cast<float>(k) / 12.0f;
            // The path starts at height 0, on the object's origin, so turning the object swings
            // the blade about its root. The index shifts the phase of the wave and gives each
            // blade its own bend.
            path.emplace_back(0.12f * std::sin(t * 5.0f + static_cast<float>(i)), t * h, 0.0f);
        }
        Obj weed(tb::Str("Weed_", i));
        weed.AtWorld({xs[i], kSandY, 1.2f + 0.3f * static_cast<float>(i % 3)})
            .Scale({1.0f, 1.0f, 0.4f})
            .Mesh(tb::ProceduralMesh::Tube(path, 0.07f, 8), toykit::PlasticMaterial(greens[i % 3], 0.5f));
        auto* sway = weed.Add<tb::Animator>();
        // Length repeats every four weeds and lean every three, so no two of the seven sway alike.
        // Weed 5 takes 2.9 s and leans 7 degrees: from −7 to 7 at 1.45 s and back at 2.9 s.
        const float length = 2.4f + 0.5f * static_cast<float>(i % 4);
        const float lean = 5.0f + static_cast<float>(i % 3);
        sway->AddState({.name = "Sway",
                        .length = length,
                        .loop = true,
                        .transformTracks = {
                            {"", tb::Animator::TransformProperty::EulerZ,
                             tb::AnimationCurve({{0.0f, -lean}, {length * 0.5f, lean}, {length, -lean}})}}});
    }
}

void BuildBubbles() {
    for (const float x : {-1.3f, 1.1f}) {
        Obj stream(tb::Str("Bubbles_", x < 0 ? "Left" : "Right"));
        // The cone emits along its own z axis; this turn points that axis straight up.
        stream.AtWorld({x, kSandY + 0.1f, 1.0f}).Euler({-90.0f, 0.0f, 0.0f});
        auto* p = stream.Add<tb::ParticleSystem>();
        p->looping = true;
        p->duration = 2.0f;
        p->rateOverTime = 5.0f;
        p->shape = tb::ParticleSystem::Shape::Cone;
        p->shapeAngle = 6.0f;
        p->shapeRadius = 0.08f;
        p->simulationSpace = tb::ParticleSystem::Space::World;
        p->startSpeed = tb::MinMaxFloat(0.9f, 1.5f);
        // With the start speeds, bubbles rise between 0.9 × 4 = 3.6 and 1.5 × 5 = 7.5 units before
        // they vanish.
        p->startLifetime = tb::MinMaxFloat(4.0f, 5.0f);
        p->startSize = tb::MinMaxFloat(0.05f, 0.14f);
        p->startColor = Color(0.9f, 0.97f, 1.0f, 0.55f);
        // Five a second living up to 5 s makes about 25 alive at once, so the cap does not thin
        // the stream.
        p->maxParticles = 40;
        // Opaque for 85% of the life, then fading out, so bubbles do not pop off abruptly.
        p->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 1}, {0.85f, 1}, {1, 0}});
    }
}

}  // namespace

void BuildScene(tb::Scene&) {
    Obj toy("Aquarium");
    tb::AudioSource* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {source});
    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.0f, -1.2f, -10.0f},
                                                .lookAt = {0.0f, -2.2f, 0.0f},
                                                .fieldOfView = 40.0f,
                                                .top = Color(0.36f, 0.78f, 0.96f),
                                                .bottom = Color(0.03f, 0.24f, 0.50f),
                                                .lightEuler = {50.0f, 10.0f, 0.0f}});
    BuildSand();
    BuildWeeds();
    BuildBubbles();

    auto* control = toy.Add<AquariumController>();
    control->mainCamera = camera;
    control->audioSource = source;
    // A bit mask, not a layer number: 1 << 10 is 1024.
    control->_layerCheck = 1 << kFishLayer;
    control->_rangeCheck = 100.0f;
    // One fish at once and one a second, with crossings of up to 11 s, can put 12 in the tank.
    control->prewarm = 12;
    for (uint32_t i = 0; i < 3; ++i) {
        // Three variants at pitch 0.9, 1.1 and 1.3, so repeated taps do not sound the same. The
        // tests count the blips by these names.
        control->audioClip.push_back(tb::Synth::Bubble({.seed = 5901 + i,
                                                        .pitch = 0.9f + 0.2f * static_cast<float>(i),
                                                        .size = 0.3f,
                                                        .wetness = 0.8f,
                                                        .name = tb::Str("aquarium.blip.", i)}));
    }
    for (const FishKind kind : kFishKinds) {
        // The look is made once per kind here, and the template keeps it alive through the
        // captured pointer. MakeFish only borrows it, so fish made later still find their meshes.
        control->fishTemplates.emplace_back([look = MakeFishLook(kind)](tb::Transform* parent) {
            return MakeFish(parent, *look, kFishLayer);
        });
    }
    // Spawn reads only x and z from an entry and draws the depth itself, so the y of 0 has no
    // effect.
    control->posLeft = &Obj("EntryLeft").AtWorld({-2.8f, 0.0f, 0.0f}).Transform();
    control->posRight = &Obj("EntryRight").AtWorld({2.8f, 0.0f, 0.0f}).Transform();
    // Both sides need a hole, as a startled fish turns back and leaves past the entry it came
    // from. Centred on y −2, the middle of the spawn depths −4 to 0, and 10 tall, each box catches
    // fish at any of them.
    for (const float x : {-3.6f, 3.6f}) {
        Obj(x < 0 ? "HoleLeft" : "HoleRight")
            .AtWorld({x, -2.0f, 0.0f})
            .Tag("Hole")
            .Box({}, {0.4f, 10.0f, 4.0f})
            .Trigger();
    }
}

}  // namespace Game_59
