/*
 * Builds the whole toy in code: stage, gym, sprung pad, recoil animations, impact effect and
 * sound. BuildTarget sets up the objects and wires them into the Punch controller, which later
 * works through those references alone. The recoil states, their triggers and the names Punch
 * composes form one vocabulary and have to change together. The impact is a template: its textures
 * are painted once while the scene is built, and its objects are made anew at each punch.
 */
#include "toys/Boxing/Scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderState.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/Boxing/AudioManager.h"
#include "toys/Boxing/Punch.h"
#include "toys/kit/SpentEffect.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace Boxing {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Sdf = tb::Sdf;
using Track = tb::Animator::TransformTrack;
using Prop = tb::Animator::TransformProperty;

constexpr float kPadRadius = 1.45f;
constexpr float kPadThickness = 0.64f;
// The pad's centre above the spring's middle, about which it turns.
constexpr float kPadAbove = 2.0f;
// Height of the spring's middle, the pad's pivot. Adding kPadAbove gives the pad's centre: -0.55 +
// 2.0 = 1.45.
constexpr float kJointY = -0.55f;
constexpr float kFloorY = -3.3f;
// Peak backward lean in degrees for a blow above the centre; the other leans are fractions of it.
constexpr float kTilt = 12.0f;

std::shared_ptr<tb::Texture2D> StarTexture() {
    return tb::SdfArt::Texture(
        "boxing/star", {128, 128, 1.0f, Color(1, 1, 1, 0)}, [](tb::SdfPainter& painter) {
            auto star = [](Vector2 p) {
                const float a = std::atan2(p.y, p.x);
                // |cos 4a| peaks eight times round the circle, giving eight rays that reach 0.84,
                // with valleys at 0.5. Cubing it narrows the rays.
                const float r = 0.5f + 0.34f * std::pow(std::fabs(std::cos(a * 4.0f)), 3.0f);
                return Sdf::Length(p) - r;
            };
            painter.Shadow(star, Vector2::zero(), 0.12f, Color(1.0f, 0.92f, 0.6f, 0.8f));
            painter.Fill(star, Color::white());
        });
}

std::shared_ptr<tb::Texture2D> RingTexture() {
    return tb::SdfArt::Texture(
        "boxing/ring", {128, 128, 1.0f, Color(1, 1, 1, 0)}, [](tb::SdfPainter& painter) {
            // Negative within 0.08 of the radius 0.82, so the band runs from 0.74 to 0.90.
            painter.Fill([](Vector2 p) { return std::fabs(Sdf::Length(p) - 0.82f) - 0.08f; }, Color::white());
        });
}

// Sets up what the three layers of an impact share: one burst at time zero, with a zero rate so
// nothing follows it, played as soon as the object appears. Callers then set lifetime, size and
// colour, and may replace the burst. Without a texture the system keeps the material's own look.
tb::ParticleSystem* Flash(Obj& o, std::shared_ptr<tb::Texture2D> texture) {
    auto* p = o.Add<tb::ParticleSystem>();
    p->looping = false;
    p->playOnAwake = true;
    p->duration = 0.05f;
    p->rateOverTime = 0.0f;
    // World space keeps particles where the fist landed, whatever their object does afterwards.
    p->simulationSpace = tb::ParticleSystem::Space::World;
    p->shape = tb::ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.0f;
    p->startSpeed = 0.0f;
    p->bursts = {{.time = 0.0f, .count = 1}};
    if (texture) p->SetTexture(std::move(texture));
    // Light adds up: the flash brightens the pad under it instead of covering it.
    p->GetMaterial()->SetInt("_DstBlend", static_cast<int>(tb::BlendFactor::One));
    return p;
}

// A white star that pops and fades, a ring widening from it and a spray of sparks.
tb::SceneObject* MakeImpact(tb::Transform* parent, const std::shared_ptr<tb::Texture2D>& starPicture,
                            const std::shared_ptr<tb::Texture2D>& ringPicture) {
    Obj impact("Impact", parent);
    tb::ParticleSystem* star = Flash(impact, starPicture);
    star->startLifetime = 0.2f;
    star->startSize = 1.5f;
    star->startRotation = tb::MinMaxFloat(0.0f, 45.0f);
    // Pops from half size to 1.15 times at 30% of the 0.2 s life, then shrinks a little while the
    // colour fades out.
    star->sizeOverLifetime = tb::AnimationCurve({{0.0f, 0.5f}, {0.3f, 1.15f}, {1.0f, 0.8f}});
    star->colorOverLifetime = tb::Gradient::Between(Color(1, 1, 1), Color(1, 1, 1, 0));

    Obj ringObj("Ring", impact);
    tb::ParticleSystem* ring = Flash(ringObj, ringPicture);
    ring->startLifetime = 0.3f;
    ring->startSize = 2.4f;
    ring->startColor = Color(1.0f, 0.95f, 0.8f, 0.9f);
    ring->sizeOverLifetime = tb::AnimationCurve::Linear(0.0f, 0.25f, 1.0f, 1.0f);
    ring->colorOverLifetime = tb::Gradient::Between(Color(1, 1, 1), Color(1, 1, 1, 0));

    Obj sparkObj("Sparks", impact);
    tb::ParticleSystem* sparks = Flash(sparkObj, nullptr);
    // Replaces the single particle set by Flash with a dozen, thrown outwards from a small sphere
    // at differing speeds.
    sparks->bursts = {{.time = 0.0f, .count = 12}};
    sparks->shapeRadius = 0.1f;
    sparks->startSpeed = tb::MinMaxFloat(4.0f, 7.5f);
    sparks->startLifetime = tb::MinMaxFloat(0.12f, 0.26f);
    sparks->startSize = tb::MinMaxFloat(0.05f, 0.09f);
    sparks->startColor = tb::MinMaxColor(Color(1.0f, 0.95f, 0.7f), Color(1.0f, 0.75f, 0.35f));
    sparks->damping = 3.0f;
    sparks->renderMode = tb::ParticleSystem::RenderMode::Stretched;
    sparks->lengthScale = 1.0f;
    sparks->velocityScale = 0.06f;
    sparks->colorOverLifetime = tb::Gradient::Between(Color(1, 1, 1), Color(1, 1, 1, 0));
    // Sits on the impact's root, so star, ring and sparks go together. The ring lives longest, at
    // 0.3 s.
    impact.Add<toykit::SpentEffect>();
    return impact.Get();
}

// A knock to one side: a quick lean away, an overshoot back past rest and a settling wobble.
tb::AnimationCurve Recoil(float lean) {
    // For a lean of 12 the keys are 12, -4.8, 1.8, -0.48 and 0. Starting and ending at 0 lets the
    // pad return to Idle without a jump, and a lean of 0 gives a flat curve. The last key, at 0.52
    // s, has to agree with the state length in AddRecoils.
    return tb::AnimationCurve({{0.0f, 0.0f},
                               {0.07f, lean},
                               {0.2f, -0.4f * lean},
                               {0.32f, 0.15f * lean},
                               {0.44f, -0.04f * lean},
                               {0.52f, 0.0f}});
}

// Builds the animator's graph: a looping Idle, added first, and six one-shot recoils, each entered
// by the trigger that shares its name.
void AddRecoils(tb::Animator& anim) {
    anim.AddState({.name = "Idle", .length = 1.0f, .loop = true});
    struct Way {
        const char* name;
        float pitch;  // the top goes away for a blow above the centre
        float yaw;    // the left side goes away for a blow on the left
        float push;
    };
    // Signs follow the pad's axes: positive pitch sends the top away, positive yaw the left side,
    // and positive push moves the pad along +z, away from the camera. With kTilt at 12,
    // "DownRight" pitches -7.2 and yaws -9.6 degrees. Blows in the central band have no yaw but
    // push deeper.
    const Way ways[] = {
        {"UpLeft", kTilt, kTilt * 0.8f, 0.12f},     {"UpCenter", kTilt, 0.0f, 0.2f},
        {"UpRight", kTilt, -kTilt * 0.8f, 0.12f},   {"DownLeft", -kTilt * 0.6f, kTilt * 0.8f, 0.12f},
        {"DownCenter", -kTilt * 0.6f, 0.0f, 0.22f}, {"DownRight", -kTilt * 0.6f, -kTilt * 0.8f, 0.12f}};
    for (const Way& w : ways) {
        anim.AddState({.name = w.name,
                       .length = 0.52f,
                       .loop = false,
                       .transformTracks = {Track{"", Prop::EulerX, Recoil(w.pitch)},
                                           Track{"", Prop::EulerY, Recoil(w.yaw)},
                                           Track{"", Prop::PositionZ, Recoil(w.push)}}});
    }
    // A blow during a recoil starts its own from the beginning, the same one again included.
    for (const Way& w : ways) {
        // Two entries for each recoil: this one restarts it from itself, the next names no source
        // state and so takes the trigger from elsewhere.
        anim.AddTransition({.from = w.name, .to = w.name, .trigger = w.name});
        anim.AddTransition({.to = w.name, .trigger = w.name});
    }
    // No trigger here: a recoil that has played out falls back to Idle.
    for (const Way& w : ways) anim.AddTransition({.from = w.name, .to = "Idle"});
}

// Samples a helix about the y axis, 24 segments to a turn, from height `from` to `to`. The
// inclusive loop adds the end point, so 6 turns give 145 points. `turns` has to be positive, as it
// ends up in the divisor.
std::vector<Vector3> Coil(float from, float to, float radius, int turns) {
    std::vector<Vector3> path;
    const int steps = turns * 24;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float a = t * static_cast<float>(turns) * 6.2831853f;
        path.emplace_back(radius * std::cos(a), from + (to - from) * t, radius * std::sin(a));
    }
    return path;
}

void BuildGym() {
    auto mat = toykit::PlasticMaterial(Color(0.16f, 0.30f, 0.52f), 0.2f);
    // The 0.2 thick box is centred 0.1 below the floor height, which puts its top exactly at
    // kFloorY. The line's top then lies 0.01 above it, clear of the mat's surface.
    Obj("Mat").AtWorld({0.0f, kFloorY - 0.1f, 2.0f}).Mesh(tb::ProceduralMesh::Box({14.0f, 0.2f, 12.0f}), mat);
    auto line = toykit::PlasticMaterial(Color(0.92f, 0.92f, 0.95f), 0.2f);
    Obj("MatLine")
        .AtWorld({0.0f, kFloorY + 0.005f, -1.6f})
        .Mesh(tb::ProceduralMesh::Box({14.0f, 0.01f, 0.12f}), line);
}

}  // namespace

// Order matters in places: the sound source has to exist before the chassis takes it, and the pad,
// its centre and its animator before Punch refers to them. The source is made whatever the options
// say; `audioManager` decides just whether a player uses it.
void BuildTarget(const TargetOptions& options) {
    Obj toy("Boxing");
    // The sound player on an object of its own: a second one destroys its object, not the toy.
    Obj sound("AudioManager");
    tb::AudioSource* source = toykit::AddSoundSource(*sound);
    toykit::AddToyChassis(*toy, {source});
    toykit::BuildToyStage({.cameraPosition = {0.0f, 0.6f, -10.5f},
                           .lookAt = {0.0f, -0.1f, 0.0f},
                           .fieldOfView = 42.0f,
                           .top = Color(0.20f, 0.22f, 0.28f),
                           .bottom = Color(0.38f, 0.36f, 0.40f),
                           .lightEuler = {30.0f, -24.0f, 0.0f},
                           .shadowStrength = 0.45f});
    BuildGym();

    const auto black = toykit::PlasticMaterial(Color(0.07f, 0.07f, 0.08f), 0.55f);
    const auto chrome = toykit::PlasticMaterial(Color(0.80f, 0.82f, 0.86f), 0.95f);
    const auto leather = toykit::PlasticMaterial(Color(0.78f, 0.07f, 0.08f), 0.5f);
    const auto white = toykit::PlasticMaterial(Color(0.96f, 0.95f, 0.92f), 0.5f);

    // The path "Target/Pad/Centre" is how the scripted player finds the pad, so these names must
    // hold.
    Obj target("Target");
    Obj("Base", target)
        .At({0.0f, kFloorY + 0.2f, 0.0f})
        .Mesh(tb::ProceduralMesh::RoundedCylinder(1.15f, 0.4f, 0.12f), black);
    // The post starts at -2.95, a little inside the base whose top is at -2.9, and ends at -0.85,
    // where the coil's lower end at -0.87 meets it. No gap shows at either joint.
    const float postBottom = kFloorY + 0.35f;
    const float postTop = kJointY - 0.3f;
    Obj("Post", target)
        .At({0.0f, 0.5f * (postBottom + postTop), 0.0f})
        .Mesh(tb::ProceduralMesh::Cylinder(0.15f, postTop - postBottom, 24), black);

    Obj pad("Pad", target);
    // The pad's origin is the spring's middle, so turning this object swings spring, neck and face
    // about that point.
    pad.At({0.0f, kJointY, 0.0f});
    const std::vector<Vector3> coil = Coil(-0.32f, 0.34f, 0.2f, 6);
    Obj("Spring", pad).Mesh(tb::ProceduralMesh::Tube(coil, 0.035f, 8), chrome);
    Obj("Neck", pad).At({0.0f, 0.55f, 0.0f}).Mesh(tb::ProceduralMesh::Cylinder(0.17f, 0.5f, 24), black);
    Obj face("Face", pad);
    // Turns the cylinder's axis from upright to horizontal: the face's local +y now points at the
    // camera. Parts below are placed along y, positive towards the viewer and negative behind the
    // pad.
    face.At({0.0f, kPadAbove, 0.0f}).Euler({-90.0f, 0.0f, 0.0f});
    Obj("Leather", face)
        .Mesh(tb::ProceduralMesh::RoundedCylinder(kPadRadius, kPadThickness, 0.26f, 8, 64), leather);
    Obj("Back", face)
        .At({0.0f, -kPadThickness * 0.5f - 0.05f, 0.0f})
        .Mesh(tb::ProceduralMesh::Cylinder(kPadRadius * 0.9f, 0.12f, 48), black);
    // White rings and a bull's-eye, proud of the leather's face.
    const float faceY = kPadThickness * 0.5f;
    Obj("OuterRing", face)
        .At({0.0f, faceY, 0.0f})
        .Scale({1.0f, 0.35f, 1.0f})
        .Mesh(tb::ProceduralMesh::Torus(1.0f, 0.06f, 64, 10), white);
    Obj("InnerRing", face)
        .At({0.0f, faceY, 0.0f})
        .Scale({1.0f, 0.35f, 1.0f})
        .Mesh(tb::ProceduralMesh::Torus(0.55f, 0.05f, 48, 10), white);
    Obj("BullsEye", face)
        .At({0.0f, faceY, 0.0f})
        .Mesh(tb::ProceduralMesh::RoundedCylinder(0.2f, 0.04f, 0.02f), white);
    // One plain cylinder stands in for leather, rings and bull's-eye, so a ray meets a flat front
    // at z -0.32 at rest. As part of the face it leans with the pad during a recoil.
    auto* collider = face.Add<tb::MeshCollider>();
    collider->SetSharedMesh(tb::ProceduralMesh::Cylinder(kPadRadius, kPadThickness, 24));
    collider->SetConvex(true);
    // Marks the middle that Punch measures hits against. It hangs on the pad, not the face, and so
    // follows the recoil without the face's quarter turn.
    Obj centre("Centre", pad);
    centre.At({0.0f, kPadAbove, 0.0f});

    // On the pad itself, because the recoil curves are written for its pivot and its rest at local
    // z 0.
    auto* anim = pad.Add<tb::Animator>();
    AddRecoils(*anim);

    auto* punch = toy.Add<Punch>();
    punch->boxAnim = anim;
    punch->centerBox = &centre.Transform();
    punch->centerArea = 1.0f;
    punch->isEffectDisplayInFront = options.isEffectDisplayInFront;
    // The pictures are held by the template, so the flashes do not paint them again each time
    // the last one has gone.
    punch->punchEffect = tb::Prefab([star = StarTexture(), ring = RingTexture()](tb::Transform* parent) {
        return MakeImpact(parent, star, ring);
    });

    // Leaving the player out makes punches silent while recoil and flash carry on.
    if (options.audioManager) {
        auto* audio = sound.Add<AudioManager>();
        audio->Source = source;
        // A gloved fist into a stuffed leather pad: a dull, heavy thump.
        audio->punch =
            tb::Synth::Thud({.seed = 1901, .pitch = 0.8f, .hardness = 0.3f, .name = "boxing.punch"});
    }
}

void BuildScene(tb::Scene&) {
    BuildTarget({});
}

}  // namespace Boxing
