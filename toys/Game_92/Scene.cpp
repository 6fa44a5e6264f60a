/*
 * Builds the clipper scene out of generated meshes. Each mesh function works around its own origin
 * or in the clipper's frame, and BuildScene sets up the stage, then hangs the parts under one
 * root, so the root's tilt turns them all together. The camera stands at negative z, so the front
 * of the body is at negative z too, and a part that should stand out needs a z below kFront. The
 * controller comes last, because it is given the buzz, the switch and the blade made before it.
 */
#include "toys/Game_92/Scene.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "toys/Game_92/Game_92_MayCatToc.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/Outline2D.h"

namespace Game_92 {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

// The outline, the cord and the blade's position follow this value. The ribs, the groove and the
// switch have heights written as plain numbers, so they have to be moved by hand if it changes.
constexpr float kHalfHeight = 2.7f;
constexpr float kDepth = 1.35f;
constexpr float kFront = -kDepth * 0.5f;
constexpr float kPi = 3.14159265f;

// Half the body's width at height y: narrow at the grip, flaring toward the blade.
float HalfWidth(float y) {
    // Runs from 0 at the bottom to 1 at the top. Squaring it keeps the grip slim for longer: half
    // the width is 0.72 at the bottom, 0.81 in the middle and 1.08 at the top.
    const float t = (y + kHalfHeight) / (2.0f * kHalfHeight);
    return 0.72f + 0.36f * t * t;
}

// A rounded-rectangle-like loop (a superellipse) whose width follows HalfWidth.
std::vector<Vector2> BodyOutline() {
    return toykit::Outline2D::Parametric(
        [](float t) {
            const float a = 2.0f * kPi * t;
            const float c = std::cos(a), s = std::sin(a);
            // The square root pushes points out towards the corners: at 45 degrees y is about
            // 2.27, where an ellipse would give 1.91. It is taken of the absolute value and the
            // sign put back, since a fractional power of a negative number is not a number. y has
            // to come first, because the width depends on it.
            const float y = std::copysign(std::pow(std::abs(s), 0.5f), s) * kHalfHeight;
            const float x = std::copysign(std::pow(std::abs(c), 0.5f), c) * HalfWidth(y);
            return Vector2(x, y);
        },
        0.05f);
}

std::shared_ptr<tb::Mesh> BodyMesh() {
    tb::ExtrudeOptions o;
    o.depth = kDepth;
    o.bevelRadius = 0.3f;
    o.bevelSegments = 6;
    o.creaseAngle = 80.0f;
    return Mesh::Extrude(BodyOutline(), {}, o);
}

// The grip: soft ribs across the lower front, and the groove the switch slides in.
std::shared_ptr<tb::Mesh> GripMesh() {
    std::vector<tb::MeshPart> parts;
    // One rib mesh serves for all seven places, from y = -2.1 up to -0.9.
    const auto rib = Mesh::PillSlab(0.74f, 0.09f, 0.08f, 4);
    for (int i = 0; i < 7; ++i) {
        const float y = -2.1f + 0.2f * static_cast<float>(i);
        parts.push_back({rib, Matrix4x4::Translate({0, y, kFront + 0.01f})});
    }
    return tb::MergeMeshes(parts, "Grip");
}

std::shared_ptr<tb::Mesh> GrooveMesh() {
    // Made lying along x; BuildScene turns it by 90 degrees to run up the body.
    return Mesh::PillSlab(1.55f, 0.5f, 0.06f, 6);
}

// A fixed comb of steel teeth on a base plate, and the cutting blade that slides behind it.
std::shared_ptr<tb::Mesh> CombMesh() {
    std::vector<tb::MeshPart> parts;
    parts.push_back({Mesh::RoundedBox({2.3f, 0.42f, 0.9f}, 0.12f, 4), Matrix4x4::Translate({0, 0, 0})});
    const auto tooth = Mesh::RoundedBox({0.075f, 0.5f, 0.22f}, 0.03f, 2);
    const int teeth = 21;
    for (int i = 0; i < teeth; ++i) {
        // Dividing by teeth - 1 puts the first and last tooth exactly at -1.05 and 1.05, so there
        // must be at least two. They stand 0.105 apart and are 0.075 wide, which leaves gaps of
        // 0.03.
        const float x = -1.05f + 2.1f * static_cast<float>(i) / static_cast<float>(teeth - 1);
        parts.push_back({tooth, Matrix4x4::Translate({x, 0.38f, -0.2f})});
    }
    return tb::MergeMeshes(parts, "Comb");
}

std::shared_ptr<tb::Mesh> CutterMesh() {
    std::vector<tb::MeshPart> parts;
    parts.push_back({Mesh::Box({2.0f, 0.12f, 0.12f}), Matrix4x4::Translate({0, 0, 0})});
    const auto tooth = Mesh::Box({0.06f, 0.26f, 0.1f});
    for (int i = 0; i < 18; ++i) {
        // Eighteen teeth over 1.88 stand about 0.111 apart, a little wider than the comb's 0.105,
        // so the two rows do not line up tooth for tooth.
        const float x = -0.94f + 1.88f * static_cast<float>(i) / 17.0f;
        parts.push_back({tooth, Matrix4x4::Translate({x, 0.16f, 0})});
    }
    return tb::MergeMeshes(parts, "Cutter");
}

// A thumb slide: a rounded cap with three ridges across it.
std::shared_ptr<tb::Mesh> SwitchMesh() {
    std::vector<tb::MeshPart> parts;
    parts.push_back({Mesh::RoundedBox({0.44f, 0.56f, 0.26f}, 0.1f, 4), Matrix4x4::Translate({0, 0, 0})});
    const auto ridge = Mesh::PillSlab(0.34f, 0.05f, 0.06f, 3);
    for (int i = -1; i <= 1; ++i) {
        // The cap is 0.26 deep, so its front is at -0.13; centring the ridges at -0.14 lets them
        // stand out from it.
        parts.push_back({ridge, Matrix4x4::Translate({0, 0.13f * static_cast<float>(i), -0.14f})});
    }
    return tb::MergeMeshes(parts, "Switch");
}

// The mains lead leaving the bottom of the clipper and curling away out of the picture.
std::shared_ptr<tb::Mesh> CordMesh() {
    // The lead starts 0.1 above the lowest point of the body, so its end is hidden inside.
    const std::vector<Vector3> points = {{0.0f, -kHalfHeight + 0.1f, 0.1f},
                                         {0.0f, -kHalfHeight - 0.6f, 0.2f},
                                         {0.5f, -kHalfHeight - 1.3f, 0.5f},
                                         {1.6f, -kHalfHeight - 1.6f, 1.2f},
                                         {3.4f, -kHalfHeight - 1.4f, 2.5f}};
    return Mesh::Tube(tb::SweepPath::Smooth(points, 10), 0.11f, 14);
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 0.5f, -13.6f};
    stage.lookAt = {0.0f, 0.2f, 0.0f};
    stage.top = Color(0.93f, 0.95f, 0.97f);
    stage.bottom = Color(0.76f, 0.82f, 0.88f);
    stage.lightEuler = {30.0f, 34.0f, 0.0f};
    toykit::BuildToyStage(stage);

    Obj clipper("Clipper");
    clipper.AtWorld({0.0f, 0.35f, 0.0f}).Euler({-6.0f, 22.0f, -9.0f});
    // A low electric buzz with a bright rattle, as a seamless loop.
    tb::AudioSource* buzz = toykit::AddSoundSource(
        *clipper.Get(),
        tb::Synth::Buzz(
            {.seed = 9201, .frequency = 118.0f, .seconds = 2.0f, .loop = true, .name = "clipper.buzz"}),
        {.loop = true, .volume = 0.7f});
    toykit::AddToyChassis(*clipper.Get(), {buzz});

    const auto charcoal = toykit::PlasticMaterial(Color(0.17f, 0.17f, 0.19f), 0.22f);
    const auto rubber = toykit::PlasticMaterial(Color(0.10f, 0.10f, 0.11f), 0.12f);
    const auto steel = toykit::PlasticMaterial(Color(0.58f, 0.62f, 0.67f), 0.95f);
    const auto silver = toykit::PlasticMaterial(Color(0.86f, 0.87f, 0.90f), 0.85f);

    Obj("Body", clipper).Mesh(BodyMesh(), charcoal);
    Obj("Grip", clipper).Mesh(GripMesh(), rubber);
    Obj("Groove", clipper).At({0.0f, 0.95f, kFront + 0.01f}).Euler({0, 0, 90}).Mesh(GrooveMesh(), rubber);
    Obj("Cord", clipper).Mesh(CordMesh(), rubber);

    Obj blade("Blade", clipper);
    // The comb's base reaches 0.21 below this point, to y = 2.59, and so overlaps the top of the
    // body at 2.7. The controller moves this parent, which makes the comb and the cutter tremble
    // as one.
    blade.At({0.0f, kHalfHeight + 0.1f, 0.0f});
    Obj("Comb", blade).Mesh(CombMesh(), steel);
    Obj("Cutter", blade).At({0.0f, 0.2f, 0.12f}).Mesh(CutterMesh(), steel);

    // Both stops lie 0.47 from the groove's centre at 0.95. The groove spans about 0.18 to 1.73,
    // and the cap, 0.56 tall, covers 0.20 to 0.76 when off and 1.14 to 1.70 when on, so it stays
    // within the groove.
    const Vector3 posOff(0.0f, 0.48f, kFront - 0.06f);
    const Vector3 posOn(0.0f, 1.42f, kFront - 0.06f);
    Obj slide("Switch", clipper);
    // Starts at the off stop to agree with isOn being false, since the controller does not slide
    // it until something changes.
    slide.At(posOff).Mesh(SwitchMesh(), silver);

    auto* toy = clipper.Add<Game_92_MayCatToc>();
    toy->audioSource = buzz;
    // The stops are in the clipper's frame, as the switch is its child and is moved by local
    // position.
    toy->button = &slide.Transform();
    toy->posOff = posOff;
    toy->posOn = posOn;
    toy->blade = &blade.Transform();
}

}  // namespace Game_92
