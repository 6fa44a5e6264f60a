/*
 * Builds the night scene from back to front and wires its controller. The camera and the sparkler
 * are made first because the controller is handed pointers to both, along with the firework kinds
 * and the bang. The bang is mixed in code from synthesised layers, and the scenery comes from
 * NightSky. The camera looks along +z from -10, so a larger z lies farther away.
 */
#include "toys/Game_13/Scene.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "toys/Game_13/FireWork.h"
#include "toys/Game_13/FireworkKinds.h"
#include "toys/Game_13/NightSky.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/sound/SoundLayers.h"

namespace Game_13 {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

// Half the height the camera sees, so -kHalfHeight is the bottom edge of the view, where the
// skyline stands.
constexpr float kHalfHeight = 5.0f;
// Wide enough for the narrowest phone the stage keeps its width on.
constexpr float kSkyWidth = 8.0f;

// A deep thump with the crackle of the stars coming down after it.
std::shared_ptr<tb::AudioClip> BangClip() {
    std::vector<toykit::SoundLayers::Layer> layers;
    layers.push_back(
        {tb::Synth::Bang({.seed = 1311, .pitch = 0.7f, .size = 0.9f, .name = "firework.thump"}), 0.0f, 1.0f});
    const float at[] = {0.38f, 0.45f, 0.5f, 0.58f, 0.63f, 0.7f, 0.79f, 0.85f, 0.96f, 1.04f, 1.15f, 1.3f};
    uint32_t seed = 1320;
    for (float t : at) {
        // The crackle dies away: the snap at 0.38 seconds has a gain of 0.51 and the one at 1.3
        // has 0.05. A time past 1.4 would make the gain negative.
        const float gain = 0.5f * (1.4f - t);
        // The seed is raised first and the pitch then uses the new value. The first snap has seed
        // 1321, and 1321 % 5 = 1 gives a pitch of 1.7; the pitches cycle between 1.6 and 2.0.
        layers.push_back({tb::Synth::Snap({.seed = ++seed,
                                           .pitch = 1.6f + 0.1f * static_cast<float>(seed % 5),
                                           .hardness = 0.9f,
                                           .seconds = 0.06f}),
                          t, gain});
    }
    return toykit::SoundLayers::Mix("firework.bang", layers);
}

// A sparkler: a wire with its grey coating, and the sparks it throws while it burns.
tb::Transform& AddSparkler() {
    Obj sparkler("Sparkler");
    sparkler.AtWorld({0.4f, -0.8f, 0.0f});
    const auto wire = toykit::PlasticMaterial(Color(0.45f, 0.46f, 0.48f), 0.7f);
    const auto coating = toykit::PlasticMaterial(Color(0.30f, 0.27f, 0.25f), 0.15f);
    // The offsets put the upper end of the tilted wire at the sparkler's origin, where the sparks
    // start: half its length at 16 degrees is about (-0.36, 1.25), which nearly cancels (0.36,
    // -1.3). The coating is placed the same way with half of 0.8, so a change of angle or length
    // needs new offsets.
    Obj("Wire", sparkler)
        .At({0.36f, -1.3f, 0.05f})
        .Euler({0, 0, 16})
        .Mesh(Mesh::Cylinder(0.025f, 2.6f, 10), wire);
    Obj("Coating", sparkler)
        .At({0.11f, -0.4f, 0.05f})
        .Euler({0, 0, 16})
        .Mesh(Mesh::Cylinder(0.055f, 0.8f, 12), coating);

    auto glow = tb::Material::Create("Particles");
    // A destination factor of One keeps what is behind at full strength, so the sparks add light
    // to the sky and to each other.
    glow->SetInt("_DstBlend", static_cast<int>(tb::BlendFactor::One));
    auto* sparks = Obj("Sparks", sparkler).Add<tb::ParticleSystem>();
    sparks->SetSharedMaterial(glow);
    // The sparks wait for the controller, which plays them while a finger is down.
    sparks->playOnAwake = false;
    sparks->looping = true;
    sparks->duration = 1.0f;
    // At 240 a second and lives of 0.2 to 0.5 seconds, about 84 sparks are alive at a time.
    sparks->rateOverTime = 240.0f;
    sparks->shape = tb::ParticleSystem::Shape::Sphere;
    sparks->shapeRadius = 0.04f;
    // In world space, sparks already thrown stay on their own paths when the sparkler is dragged
    // away.
    sparks->simulationSpace = tb::ParticleSystem::Space::World;
    sparks->startSpeed = {1.5f, 4.2f};
    sparks->startLifetime = {0.2f, 0.5f};
    sparks->startSize = {0.045f, 0.08f};
    sparks->startColor = {Color(1.0f, 0.93f, 0.7f), Color(1.0f, 0.68f, 0.25f)};
    sparks->damping = 2.5f;
    sparks->gravityModifier = 0.3f;
    sparks->renderMode = tb::ParticleSystem::RenderMode::Stretched;
    sparks->lengthScale = 1.0f;
    sparks->velocityScale = 0.07f;
    sparks->colorOverLifetime = tb::Gradient({{0.0f, Color(1, 1, 1)}, {1.0f, Color(1.0f, 0.55f, 0.2f)}},
                                             {{0.0f, 1.0f}, {0.6f, 0.9f}, {1.0f, 0.0f}});
    return sparkler.Transform();
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 0.0f, -10.0f};
    stage.lookAt = {0.0f, 0.0f, 0.0f};
    stage.orthographicSize = kHalfHeight;
    stage.top = Color(0.01f, 0.02f, 0.09f);
    stage.bottom = Color(0.10f, 0.10f, 0.30f);
    stage.lightEuler = {30.0f, 20.0f, 0.0f};
    tb::Camera* camera = toykit::BuildToyStage(stage);

    Obj sky("Sky");
    sky.AtWorld({0.0f, 0.0f, 6.0f});
    NightSky::AddStars(*sky.Get(), kSkyWidth, 7.5f);
    Obj moon("MoonDisc", sky);
    // The moon is a child of the sky at z = 6, so its disc stands at 5.5, in front of the stars.
    moon.At({-1.5f, 3.4f, -0.5f});
    NightSky::AddMoon(*moon.Get());

    auto city = tb::Material::Create("Unlit");
    city->SetMainColor(Color(0.03f, 0.035f, 0.07f));
    auto windows = tb::Material::Create("Unlit");
    windows->SetMainColor(Color(1.0f, 0.80f, 0.42f));
    Obj skyline("Skyline");
    skyline.AtWorld({0.0f, -kHalfHeight, 0.5f}).Mesh(NightSky::Skyline(kSkyWidth), city);
    // As a child with no offset, the windows share the skyline's frame. Both calls must get the
    // same width or the panes miss their buildings.
    Obj("Windows", skyline).Mesh(NightSky::Windows(kSkyWidth), windows);

    tb::Transform& sparkler = AddSparkler();

    Obj root("FireWork");
    tb::AudioSource* bang = toykit::AddSoundSource(*root.Get(), BangClip());
    // The toy silences the whole game's output with the switch, as its sound-change handler.
    toykit::AddToyChassis(*root.Get()).sound->listener = true;
    // A missing camera, sparkler or list of kinds is reported in the log, as the toy's tests
    // check.
    auto* fireworks = root.Add<FireWork>();
    fireworks->_mainCamera = camera;
    fireworks->_tran_MiniFirework = &sparkler;
    fireworks->_tran_Firework = FireworkKinds();
    fireworks->_audio = bang;
}

}  // namespace Game_13
