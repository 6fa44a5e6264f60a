#include "toys/Game_36/Scene.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "toys/Game_36/PenControl.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_36 {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

// The barrel from the grip up to the collar, open at both ends (the grip and the collar cover them).
std::shared_ptr<tb::Mesh> BarrelMesh() {
    const std::vector<Vector2> profile = {{0.27f, 2.45f},  {0.32f, 2.6f},   {0.335f, 2.9f},
                                          {0.335f, 5.55f}, {0.325f, 5.75f}, {0.29f, 5.9f}};
    return Mesh::Lathe(profile, 40);
}

// The clear grip: a rubbery sleeve with soft rings, over the nose's top.
std::shared_ptr<tb::Mesh> GripMesh() {
    std::vector<Vector2> profile = {{0.27f, 1.2f}};
    for (int i = 0; i < 6; ++i) {
        const float y = 1.3f + 0.2f * static_cast<float>(i);
        profile.push_back({0.315f, y});
        profile.push_back({0.335f, y + 0.1f});
    }
    profile.push_back({0.31f, 2.5f});
    profile.push_back({0.27f, 2.6f});
    return Mesh::Lathe(profile, 40);
}

// The nose and the collar under the plunger.
std::shared_ptr<tb::Mesh> ChromeMesh() {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Frustum(0.075f, 0.285f, 0.75f, 40), Matrix4x4::Translate({0, 0.9f, 0})},
        {Mesh::RoundedCylinder(0.3f, 0.14f, 0.05f, 4, 40), Matrix4x4::Translate({0, 5.93f, 0})},
    };
    return tb::MergeMeshes(parts, "Chrome");
}

// The clip: a strip from the collar bent down along the barrel, a bead at its end.
std::shared_ptr<tb::Mesh> ClipMesh() {
    const std::vector<Vector3> spine = {
        {0, 5.95f, -0.2f}, {0, 5.92f, -0.42f}, {0, 5.6f, -0.47f}, {0, 4.2f, -0.43f}, {0, 3.75f, -0.38f}};
    const std::vector<Vector2> strip = tb::SweepProfile::Rectangle({0.03f, 0.085f});
    const std::vector<tb::MeshPart> parts = {
        {tb::ProceduralMesh::Sweep(strip, tb::SweepPath::Smooth(spine, 8)), Matrix4x4::identity()},
        {Mesh::UvSphere(0.075f, 16, 8), Matrix4x4::Translate({0, 3.78f, -0.39f})},
    };
    return tb::MergeMeshes(parts, "Clip");
}

// The plunger about its own origin (the point that sits at y 6.75): a stem down into the barrel
// and a domed button on top.
std::shared_ptr<tb::Mesh> PlungerMesh() {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Cylinder(0.17f, 1.2f, 32), Matrix4x4::Translate({0, -0.45f, 0})},
        {Mesh::RoundedCylinder(0.2f, 0.26f, 0.09f, 5, 32), Matrix4x4::Translate({0, 0.2f, 0})},
    };
    return tb::MergeMeshes(parts, "Plunger");
}

}  // namespace

void BuildScene(tb::Scene&) {
    constexpr float kAxisX = PenControl::kClosed.x;
    constexpr float kAxisZ = PenControl::kClosed.z;
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {kAxisX + 2.6f, 6.2f, kAxisZ - 10.2f};
    stage.lookAt = {kAxisX, 4.2f, kAxisZ};
    stage.fieldOfView = 44.0f;
    stage.top = Color(0.99f, 0.96f, 0.88f);
    stage.bottom = Color(0.93f, 0.84f, 0.74f);
    stage.lightEuler = {34.0f, 24.0f, 0.0f};
    toykit::BuildToyStage(stage);

    Obj pen("Pen");
    // A chunky pen: the parts are modelled slim and widened here.
    pen.AtWorld({kAxisX, 0.0f, kAxisZ}).Scale({1.3f, 1.0f, 1.3f});
    tb::AudioSource* source = toykit::AddSoundSource(*pen.Get());
    toykit::AddToyChassis(*pen.Get(), {source});

    const auto blue = toykit::PlasticMaterial(Color(0.10f, 0.30f, 0.86f), 0.86f);
    const auto chrome = toykit::PlasticMaterial(Color(0.80f, 0.82f, 0.86f), 0.96f);
    const auto clear = toykit::GlassMaterial(Color(0.86f, 0.93f, 1.0f, 0.38f));
    const auto ink = toykit::PlasticMaterial(Color(0.16f, 0.28f, 0.78f), 0.5f);

    Obj("Barrel", pen).Mesh(BarrelMesh(), blue);
    Obj("Chrome", pen).Mesh(ChromeMesh(), chrome);
    Obj("Clip", pen).Euler({0.0f, -48.0f, 0.0f}).Mesh(ClipMesh(), chrome);

    // The refill: an ink tube seen through the grip and its steel point, just inside the nose.
    Obj refill("Refill", pen);
    refill.At({0.0f, 0.0f, 0.0f});
    Obj("Ink", refill).At({0.0f, 3.3f, 0.0f}).Mesh(Mesh::Cylinder(0.075f, 4.0f, 16), ink);
    Obj("Point", refill).At({0.0f, 0.78f, 0.0f}).Mesh(Mesh::Frustum(0.018f, 0.05f, 0.5f, 16), chrome);
    Obj("Grip", pen).Mesh(GripMesh(), clear);

    Obj plunger("Plunger", pen);
    plunger.AtWorld(PenControl::kClosed).Mesh(PlungerMesh(), chrome);

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::Text* count = toykit::ToyUi::Label("Count", &canvas->GetTransform(), {0.0f, 740.0f}, {900.0f, 240.0f},
                                           "0", 200.0f, toykit::ToyUi::kInk);
    toykit::ToyUi::Label("Caption", &canvas->GetTransform(), {0.0f, 610.0f}, {900.0f, 80.0f}, "clicks", 56.0f,
                         toykit::ToyUi::kInk.WithAlpha(0.6f), false);

    auto* control = pen.Add<PenControl>();
    control->tran = &plunger.Transform();
    control->_audioSource = source;
    // One bright plastic snap.
    control->audioClip =
        tb::Synth::HardClick({.seed = 3601, .pitch = 1.35f, .seconds = 0.06f, .name = "pen.click"});
    control->_txtNumber = count;
    control->tip = &refill.Transform();
    control->tipTravel = 0.36f;
}

}  // namespace Game_36
