/*
 * Builds the light bulb toy in code: a stage with its camera, a controller, two launch points, two
 * object pools and a counter. BuildToss makes these and hands them to LightBulbController through
 * its fields, so the controller has what it throws, smashes and counts with. Each pool gets a
 * prefab wrapping a callback, MakeBulb or MakeBurst, that builds one object under the parent
 * passed to it. The bulb meshes and materials and the shard texture are created once and captured
 * by those callbacks, so they are shared by the objects a pool makes. A pool must have its prefab
 * and parent before it is prewarmed.
 */
#include "toys/Game_34/Scene.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderState.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/Game_34/BulbModel.h"
#include "toys/Game_34/LightBulb.h"
#include "toys/Game_34/LightBulbController.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyCounter.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_34 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Sdf = tb::Sdf;

// Used in three places that must agree: the layer put on each bulb, the layer pair whose
// collisions are ignored, and the controller's layerCheck, which is a bit mask (1 << 9 = 512) and
// not the index itself.
constexpr int kBulbLayer = 9;

// A destination factor of One keeps the whole of what is already drawn and adds the particle to
// it, so overlapping glows grow brighter instead of covering one another.
void Additive(tb::ParticleSystem& p) {
    p.GetMaterial()->SetInt("_DstBlend", static_cast<int>(tb::BlendFactor::One));
}

// Slivers of glass, four to a sheet: pale, clear in the middle, bright along their edges.
std::shared_ptr<tb::Texture2D> ShardSheet() {
    return tb::SdfArt::Texture(
        "bulb/shards", {128, 128, 1.0f, Color(1, 1, 1, 0)}, [](tb::SdfPainter& painter) {
            // Centres at plus and minus 0.5 put one shard in each quarter of the sheet, to match
            // the 2 by 2 textureSheet in MakeBurst. The tips reach at most 0.4 from their centre
            // on either axis, so even with the outline's 0.025 a shard stays within the 0.5 of its
            // own cell and does not bleed into a neighbour.
            const Vector2 c[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
            const Vector2 tips[4][3] = {{{-0.3f, 0.35f}, {0.34f, 0.1f}, {0.05f, -0.38f}},
                                        {{-0.1f, 0.4f}, {0.3f, -0.3f}, {-0.32f, -0.2f}},
                                        {{-0.38f, 0.0f}, {0.36f, 0.24f}, {0.2f, -0.3f}},
                                        {{0.0f, 0.4f}, {0.18f, -0.4f}, {-0.2f, -0.1f}}};
            for (int k = 0; k < 4; ++k) {
                // Captured by value, so the shape keeps its own k and tips and does not depend on
                // the loop variables.
                auto shard = [=](Vector2 p) {
                    const Vector2 q = p - c[k];
                    return Sdf::Triangle(q, tips[k][0], tips[k][1], tips[k][2]);
                };
                painter.Fill(shard, Color(0.85f, 0.93f, 1.0f, 0.55f));
                // Taking the absolute distance turns the filled triangle into a band along its
                // edge: a point 0.01 inside gives 0.01 - 0.025 = -0.015, which is negative and so
                // painted, while one 0.04 inside gives 0.015 and is left alone.
                painter.Fill([=](Vector2 p) { return std::fabs(shard(p)) - 0.025f; }, Color(1, 1, 1, 0.95f));
            }
        });
}

// The settings common to the three parts of a burst. With no rate over time, particles come only
// from the bursts the caller sets, and with playOnAwake off nothing shows until the system is
// played. World space leaves flying pieces on their own paths even if the burst object is moved.
tb::ParticleSystem* Once(Obj& o) {
    auto* p = o.Add<tb::ParticleSystem>();
    p->looping = false;
    p->playOnAwake = false;
    p->duration = 0.05f;
    p->rateOverTime = 0.0f;
    p->simulationSpace = tb::ParticleSystem::Space::World;
    p->shape = tb::ParticleSystem::Shape::Sphere;
    return p;
}

// The glass sits on the root and the sparks and flash on its children, so a whole burst is placed
// and pooled as one object.
tb::SceneObject* MakeBurst(tb::Transform* parent, const std::shared_ptr<tb::Texture2D>& shards) {
    Obj burst("Shatter", parent);
    tb::ParticleSystem* glass = Once(burst);
    glass->bursts = {{.time = 0.0f, .count = 26}};
    glass->shapeRadius = 0.25f;
    glass->startSpeed = tb::MinMaxFloat(2.0f, 5.5f);
    glass->startLifetime = tb::MinMaxFloat(0.8f, 1.4f);
    glass->startSize = tb::MinMaxFloat(0.08f, 0.22f);
    glass->startRotation = tb::MinMaxFloat(0.0f, 360.0f);
    // The range spans zero, so some shards spin one way and some the other.
    glass->rotationOverLifetime = tb::MinMaxFloat(-720.0f, 720.0f);
    glass->gravityModifier = 0.9f;
    glass->damping = 0.8f;
    glass->maxParticles = 40;
    // Cuts ShardSheet into its four cells and gives each particle one at random.
    glass->textureSheet = tb::ParticleSystem::TextureSheet{.tilesX = 2, .tilesY = 2, .randomFrame = true};
    // Shards stay opaque for the first 0.7 of their life and then fade: one that lives 1 s begins
    // to fade at 0.7 s.
    glass->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 1}, {0.7f, 1}, {1, 0}});
    glass->SetTexture(shards);

    Obj sparkObj("Sparks", burst);
    tb::ParticleSystem* sparks = Once(sparkObj);
    sparks->bursts = {{.time = 0.0f, .count = 14}};
    sparks->shapeRadius = 0.05f;
    sparks->startSpeed = tb::MinMaxFloat(3.0f, 6.0f);
    sparks->startLifetime = tb::MinMaxFloat(0.15f, 0.4f);
    sparks->startSize = tb::MinMaxFloat(0.03f, 0.06f);
    sparks->startColor = tb::MinMaxColor(Color(1.0f, 0.9f, 0.5f), Color(1.0f, 0.6f, 0.2f));
    sparks->gravityModifier = 0.5f;
    sparks->renderMode = tb::ParticleSystem::RenderMode::Stretched;
    sparks->velocityScale = 0.05f;
    sparks->colorOverLifetime = tb::Gradient::Between(Color(1, 1, 1), Color(1, 1, 1, 0));
    Additive(*sparks);

    Obj flashObj("Flash", burst);
    tb::ParticleSystem* flash = Once(flashObj);
    flash->bursts = {{.time = 0.0f, .count = 1}};
    // With neither radius nor speed, the single flash particle stays at the centre of the burst.
    flash->shapeRadius = 0.0f;
    flash->startSpeed = 0.0f;
    flash->startLifetime = 0.18f;
    flash->startSize = 1.8f;
    flash->startColor = Color(1.0f, 0.92f, 0.7f, 0.8f);
    // The curve multiplies the start size, so the flash grows from 1.8 * 0.6 = 1.08 to 1.8 * 1.2 =
    // 2.16 while its alpha falls to nothing.
    flash->sizeOverLifetime = tb::AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.2f);
    flash->colorOverLifetime = tb::Gradient::Between(Color(1, 1, 1), Color(1, 1, 1, 0));
    Additive(*flash);
    return burst.Get();
}

// One set of meshes and materials for the bulbs of a pool. The default member initialisers do the
// building, so constructing a BulbLook is the costly step, and MakeBulb only passes the pointers
// on.
struct BulbLook {
    std::shared_ptr<tb::Mesh> glass = BulbModel::Glass();
    std::shared_ptr<tb::Mesh> screw = BulbModel::Screw();
    std::shared_ptr<tb::Mesh> tip = BulbModel::Tip();
    std::shared_ptr<tb::Mesh> wires = BulbModel::Wires();
    std::shared_ptr<tb::Mesh> filament = BulbModel::Filament();
    std::shared_ptr<tb::Material> clear = toykit::GlassMaterial(Color(1.0f, 0.97f, 0.88f, 0.28f));
    std::shared_ptr<tb::Material> metal = toykit::PlasticMaterial(Color(0.78f, 0.78f, 0.76f), 0.9f);
    std::shared_ptr<tb::Material> black = toykit::PlasticMaterial(Color(0.08f, 0.08f, 0.08f), 0.5f);
    std::shared_ptr<tb::Material> wire = toykit::PlasticMaterial(Color(0.55f, 0.55f, 0.58f), 0.7f);
    // A lambda called on the spot, because the emission colour has to be set on the material
    // before it can initialise the member.
    std::shared_ptr<tb::Material> glow = [] {
        auto m = toykit::PlasticMaterial(Color(1.0f, 0.7f, 0.3f), 0.2f);
        m->SetColor("_EmissionColor", Color(1.0f, 0.62f, 0.22f));
        return m;
    }();
};

// A bulb whose origin is the middle of its glass, so it tumbles about it.
tb::SceneObject* MakeBulb(tb::Transform* parent, const std::shared_ptr<BulbLook>& look) {
    Obj bulb("LightBulb", parent);
    bulb.Layer(kBulbLayer).Sphere(0.46f).Body(1.0f);
    Obj model("Model", bulb);
    // Lowers the model by kGlowAt, so that the point at that height in the model's own coordinates
    // lands on the root's origin, where the halo sits too.
    model.At({0.0f, -BulbModel::kGlowAt, 0.0f});
    Obj("Wires", model).Mesh(look->wires, look->wire);
    Obj("Filament", model).Mesh(look->filament, look->glow);
    Obj("Screw", model).Mesh(look->screw, look->metal);
    Obj("Tip", model).Mesh(look->tip, look->black);
    Obj("Glass", model).Mesh(look->glass, look->clear);

    // The warm halo of the lit filament, breathing a little.
    Obj halo("Halo", bulb);
    auto* p = halo.Add<tb::ParticleSystem>();
    p->looping = true;
    // A particle is born every 0.3 s and lives 0.6 s, so two overlap. Their alphas add up to 1
    // when one is newborn and the other half way through, and to about 1.67 while one fades in as
    // the other fades out, which is the breathing. The limit of 3 leaves room for the moment when
    // an old particle ends as a new one starts.
    p->duration = 0.3f;
    p->rateOverTime = 0.0f;
    p->bursts = {{.time = 0.0f, .count = 1}};
    p->startLifetime = 0.6f;
    p->startSpeed = 0.0f;
    p->shapeRadius = 0.0f;
    p->startSize = tb::MinMaxFloat(0.85f, 1.0f);
    p->startColor = Color(1.0f, 0.78f, 0.42f, 0.2f);
    p->maxParticles = 3;
    p->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}});
    Additive(*p);
    bulb.Add<LightBulb>();
    return bulb.Get();
}

}  // namespace

void BuildToss(bool prewarm) {
    Obj toy("LightBulbToss");
    // One source for both users: the chassis gets it in its list and the controller plays through
    // it.
    tb::AudioSource* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {source});
    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.0f, 0.0f, -10.0f},
                                                .lookAt = {0.0f, 0.0f, 0.0f},
                                                .fieldOfView = 40.0f,
                                                .top = Color(0.07f, 0.08f, 0.13f),
                                                .bottom = Color(0.20f, 0.16f, 0.15f),
                                                .lightEuler = {25.0f, 30.0f, 0.0f}});
    // Bulbs in the air fly through one another.
    tb::Physics::IgnoreLayerCollision(kBulbLayer, kBulbLayer);

    auto* control = toy.Add<LightBulbController>();
    control->mainCamera = camera;
    control->audioSource = source;
    control->layerCheck = 1 << kBulbLayer;
    // About 10.5 units a second: up to a little above the middle and across in 2 s.
    control->minSpeed = 500.0f;
    // These are not units a second: the middle of the range, 525, goes with the 10.5 above, a
    // ratio of 50.
    control->maxSpeed = 550.0f;
    control->audio_Shatter = tb::Synth::GlassShatter(
        {.seed = 3401, .pitch = 1.35f, .seconds = 0.9f, .pieces = 22, .name = "bulb.shatter"});
    // From 10 units away a vertical view of 40 degrees shows 10 * tan(20) = 3.64 below the middle,
    // so a bulb of radius 0.46 at y -4.3 is wholly hidden. The launcher points 75 degrees up and
    // towards the middle: 10.5 units a second splits into about 10.1 up and 2.7 across, which
    // covers the 5.4 between the launchers in 2 s.
    control->leftSpawn =
        &Obj("LeftLauncher").AtWorld({-2.7f, -4.3f, 0.0f}).Euler({-75.0f, 90.0f, 0.0f}).Transform();
    // The mirror image of the left launcher; change both together or the arcs will differ. The Obj
    // is a temporary handle, and the pointer kept is to the transform of the scene object it made.
    control->rightSpawn =
        &Obj("RightLauncher").AtWorld({2.7f, -4.3f, 0.0f}).Euler({-75.0f, -90.0f, 0.0f}).Transform();

    Obj bulbs("Bulbs");
    auto* bulbPool = bulbs.Add<toykit::ObjectPool>();
    // The capture's initialiser runs once, when the lambda is created. Building the look in the
    // body instead would make new meshes and materials for each bulb.
    bulbPool->prefab = tb::Prefab(
        [look = std::make_shared<BulbLook>()](tb::Transform* parent) { return MakeBulb(parent, look); });
    bulbPool->parent = &bulbs.Transform();
    control->bulbs = bulbPool;
    Obj bursts("Bursts");
    auto* burstPool = bursts.Add<toykit::ObjectPool>();
    burstPool->prefab =
        tb::Prefab([shards = ShardSheet()](tb::Transform* parent) { return MakeBurst(parent, shards); });
    burstPool->parent = &bursts.Transform();
    control->bursts = burstPool;
    // The most that can be out at once, made with the scene: a bulb lives 4 s and one is thrown a
    // second (five in the air in the frame one goes as the next comes), and a burst lasts 3 s,
    // in which the five in the air and three more thrown can be smashed.
    if (prewarm) {
        // Comes after the prefab and parent are set, since the objects made here are built from
        // them.
        bulbPool->Prewarm(5);
        burstPool->Prewarm(8);
    }

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("Canvas");
    control->numberText = toykit::ToyUi::Counter("Number", &canvas->GetTransform(), {0.0f, 560.0f},
                                                 {600.0f, 180.0f}, "", 150.0f, Color(1.0f, 0.86f, 0.5f));
}

// The scene argument is unused, as the Obj builders are not handed a scene.
void BuildScene(tb::Scene&) {
    BuildToss(true);
}

}  // namespace Game_34
