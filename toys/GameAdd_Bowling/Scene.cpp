/*
 * Builds the playable lane out of scene objects: static blocks for the alley, a rack of ten pins,
 * the ball, and the controller that ties them together. BuildLane sets the order: sound source and
 * chassis, stage, alley, controller, rack, ball, with the rack and the ball handed to the
 * controller once they exist. Drawn shapes and colliders are often separate, so that thin or
 * folded pieces are only seen while plain boxes do the stopping. Most measurements come from
 * Layout, so a change there moves both kinds together.
 */
#include "toys/GameAdd_Bowling/Scene.h"

#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "toys/GameAdd_Bowling/Bowling.h"
#include "toys/GameAdd_Bowling/BowlingBall.h"
#include "toys/GameAdd_Bowling/BowlingController.h"
#include "toys/GameAdd_Bowling/LaneArt.h"
#include "toys/GameAdd_Bowling/LaneLayout.h"
#include "toys/GameAdd_Bowling/PinController.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace GameAdd_Bowling {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;

std::shared_ptr<tb::PhysicMaterial> Surface(
    const char* name, float friction, float bounce,
    tb::PhysicMaterialCombine frictionCombine = tb::PhysicMaterialCombine::Average) {
    auto m = std::make_shared<tb::PhysicMaterial>();
    m->name = name;
    m->dynamicFriction = m->staticFriction = friction;
    m->bounciness = bounce;
    m->frictionCombine = frictionCombine;
    return m;
}

// A static block between two corners, drawn with `look` (none: invisible).
tb::SceneObject* Block(const char* name, tb::Transform* parent, Vector3 lo, Vector3 hi,
                       const std::shared_ptr<tb::Material>& look,
                       const std::shared_ptr<tb::PhysicMaterial>& surface) {
    // lo must be the smaller corner on every axis, or the box gets a negative size. BuildAlley
    // sorts its mirrored x values for this reason.
    const Vector3 size = hi - lo;
    Obj block(name, parent);
    block.At((lo + hi) * 0.5f);
    if (look) {
        block.Mesh(tb::ProceduralMesh::Box(size), look);
        block->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    }
    block.Box({}, size);
    if (surface) block->GetComponent<tb::BoxCollider>()->SetSharedMaterial(surface);
    return block;
}

void BuildAlley(tb::Transform* alley) {
    using namespace Layout;
    // Minimum asks for the lower friction of the two in contact: 0.04 against the ball's 0.3,
    // where averaging would give 0.17. The ball slides on the oil and begins to grip on the deck.
    const auto oil = Surface("LaneOil", 0.04f, 0.0f, tb::PhysicMaterialCombine::Minimum);
    const auto deck = Surface("PinDeck", 0.4f, 0.1f);
    const auto board = Surface("Kickback", 0.3f, 0.3f);
    auto gutterDark = tb::Material::Create("Standard");
    gutterDark->SetColor("_Color", Color(0.035f, 0.035f, 0.045f));
    gutterDark->SetFloat("_Glossiness", 0.3f);
    gutterDark->SetFloat("_Specular", 0.1f);
    gutterDark->SetColor("_RimColor", Color(0.3f, 0.35f, 0.5f, 0.06f));
    const auto capping = toykit::PlasticMaterial(Color(0.16f, 0.22f, 0.36f), 0.6f);
    const auto pit = toykit::PlasticMaterial(Color(0.05f, 0.05f, 0.06f), 0.1f);

    // The maple on top; under it the oiled lane and the drier pin deck, whose sides are the
    // gutters' dark inner walls.
    Obj lane("Lane", alley);
    // The plane is the part that is seen; the two beds below carry the colliders. Their tops lie
    // at -0.002 and the marks at 0.003, so no two of the three layers share a height and flicker.
    lane.At({0.0f, 0.0f, 0.5f * (kLaneBack + kDeckEnd)})
        .Mesh(tb::ProceduralMesh::Plane(2.0f * kLaneHalf, kDeckEnd - kLaneBack, 1, 1),
              LaneMaterial(3.0f, 6.0f));
    lane->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    Obj("LaneMarks", alley)
        .Mesh(LaneMarksMesh(kArrowsZ, kDotsZ, kFoulZ, 2.0f * kLaneHalf),
              toykit::PlasticMaterial(Color(0.42f, 0.16f, 0.10f), 0.85f));
    Block("LaneBed", alley, {-kLaneHalf, kPitFloor, kLaneBack}, {kLaneHalf, -0.002f, kOilEnd}, gutterDark,
          oil);
    Block("PinDeck", alley, {-kLaneHalf, kPitFloor, kOilEnd}, {kLaneHalf, -0.002f, kDeckEnd}, gutterDark,
          deck);

    // Beyond the open gutters: the capping along the lane and the kickbacks beside the pins.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const std::string tag = side < 0 ? "L" : "R";
        const float inner = kLaneHalf + kGutter;
        // Mirrors a range to the current side and puts its ends in rising order, as Block needs.
        // On the left, 1.55 to 2.25 becomes -2.25 to -1.55.
        auto span = [&](float a, float b) {
            return std::pair(std::min(s * a, s * b), std::max(s * a, s * b));
        };
        const auto [c0, c1] = span(inner, inner + kCappingWidth);
        // The gutter's outer wall is dark like its inner one; the capping's top is a strip on it.
        Block(("GutterWall_" + tag).c_str(), alley, {c0, kPitFloor, kLaneBack},
              {c1, kCappingTop - 0.04f, kKickbackZ}, gutterDark, board);
        // The wall stops at 0.18 and this strip, 0.04 thick and centred at 0.20, fills the rest up
        // to kCappingTop = 0.22.
        Obj(("Capping_" + tag).c_str(), alley)
            .At({0.5f * (c0 + c1), kCappingTop - 0.02f, 0.5f * (kLaneBack + kKickbackZ)})
            .Mesh(tb::ProceduralMesh::RoundedBox({kCappingWidth, 0.04f, kKickbackZ - kLaneBack}, 0.02f, 2),
                  capping);
        const auto [k0, k1] = span(inner, inner + kKickbackWidth);
        Block(("Kickback_" + tag).c_str(), alley, {k0, kPitFloor, kKickbackZ}, {k1, kKickbackTop, kPitBackZ},
              gutterDark, board);
        // Glass no one sees, up to the ceiling: whatever is flung high still comes down in the pit.
        Block(("Guard_" + tag).c_str(), alley, {c0, kCappingTop - 0.04f, kLaneBack - 1.0f},
              {c1, kCeiling, kPitBackZ + 0.5f}, nullptr, board);
    }
    // The ceiling and the back stop reach four units to either side, past the guards' outer faces
    // at 2.25, so no gap is left where they meet.
    Block("Ceiling", alley, {-4.0f, kCeiling, kLaneBack - 1.0f}, {4.0f, kCeiling + 0.5f, kPitBackZ + 0.5f},
          nullptr, board);
    Block("BackStop", alley, {-4.0f, kPitFloor, kLaneBack - 1.0f}, {4.0f, kCeiling, kLaneBack - 0.5f},
          nullptr, board);

    // Everything that leaves the lane ends on the pit floor, which sends the ball home.
    tb::SceneObject* floor = Block("PitFloor", alley, {-6.0f, kPitFloor - 1.0f, kLaneBack - 1.0f},
                                   {6.0f, kPitFloor, kPitBackZ + 1.0f}, pit, deck);
    floor->SetTag("Ground");
    auto curtain = tb::Material::Create("Standard");
    curtain->SetColor("_Color", Color(0.10f, 0.12f, 0.30f));
    curtain->SetFloat("_Glossiness", 0.2f);
    curtain->SetFloat("_Specular", 0.08f);
    curtain->SetColor("_RimColor", Color(0.5f, 0.55f, 1.0f, 0.35f));
    // A flat, unseen wall does the stopping; the folded cloth below hangs 0.05 in front of it.
    Block("PitCurtain", alley, {-3.0f, kPitFloor, kPitBackZ}, {3.0f, kCeiling, kPitBackZ + 0.4f}, nullptr,
          board);
    // CurtainMesh has its origin at the top edge, so it is placed by kCurtainTop and, being 1.35 +
    // 1.5 = 2.85 high, reaches just to the pit floor.
    Obj("Curtain", alley)
        .At({0.0f, kCurtainTop, kPitBackZ - 0.05f})
        .Mesh(CurtainMesh(2.0f * (kLaneHalf + kGutter + kKickbackWidth) + 0.2f, kCurtainTop - kPitFloor),
              curtain);
    // Centred 0.35 above the curtain's top and 0.7 high, so its lower edge is level with that top
    // and the cloth seems to come out from under it.
    Obj("Masking", alley)
        .At({0.0f, kCurtainTop + 0.35f, kPitBackZ - 0.12f})
        .Mesh(tb::ProceduralMesh::RoundedBox(
                  {2.0f * (kLaneHalf + kGutter + kKickbackWidth) + 0.3f, 0.7f, 0.12f}, 0.04f, 3),
              capping);
}

void BuildRack(tb::Transform* rack) {
    using namespace Layout;
    // Made once and shared by all ten pins; inside the loop the same shapes would be built again
    // for each.
    const auto mesh = PinMesh();
    const auto hull = PinHullMesh();
    const auto look = PinMaterial();
    const auto surface = Surface("Pin", 0.35f, 0.45f);
    int number = 1;
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i <= row; ++i) {
            // Centres each row on x = 0: row 3 runs from -1.5 * 0.6 = -0.9 to 0.9, at z = 9 + 3 *
            // 0.53 = 10.59, still on the deck that ends at 11.2.
            const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(row)) * kPinSpacing;
            const float z = kHeadPinZ + static_cast<float>(row) * kRowSpacing;
            Obj pin("Pin_" + std::to_string(number++), rack);
            // The mesh's origin is its centre of mass, so this height stands the base on y = 0.
            // The pin is a direct child of the rack, which is where PinController::AnyPinLeft
            // looks.
            pin.At({x, PinCentreOfMass(), z}).Mesh(mesh, look);
            auto* collider = pin.Add<tb::MeshCollider>();
            collider->SetSharedMesh(hull);
            // A convex shape fills in the narrow neck, so pins can touch there before their drawn
            // surfaces do.
            collider->SetConvex(true);
            collider->SetSharedMaterial(surface);
            auto* body = pin.Add<tb::Rigidbody>();
            body->SetMass(kPinMass);
            body->SetAngularDrag(0.3f);
            body->SetMaxAngularVelocity(30.0f);
            pin.Add<Bowling>();
        }
    }
}

}  // namespace

void BuildLane(const LaneOptions& options) {
    using namespace Layout;
    // The chassis first: its guard records the engine's state before anything here is built.
    Obj toy("BowlingToy");
    // Created ahead of the chassis because the chassis takes a reference to it; the controller
    // below is given the same source.
    auto* knocks = toykit::AddSoundSource(*toy, nullptr, {.volume = 0.7f});
    toykit::AddToyChassis(*toy, {tb::Ref<tb::AudioSource>(knocks)});

    toykit::BuildToyStage({.cameraPosition = kCameraPosition,
                           .lookAt = kCameraLookAt,
                           .fieldOfView = 40.0f,
                           .top = Color(0.10f, 0.10f, 0.16f),
                           .bottom = Color(0.04f, 0.04f, 0.07f),
                           .lightEuler = {52.0f, 18.0f, 0.0f},
                           .shadowStrength = 0.55f});

    Obj alley("Alley");
    BuildAlley(&alley.Transform());

    auto* controller = toy.Add<BowlingController>();
    controller->audioSource = knocks;
    controller->_audioTriggerBall = PinKnocks();
    controller->_maxTimeToDrag = 0.25f;
    controller->_extendSpeed = 2.0f;
    controller->_rangeToChangeMoveBall = 30.0f;

    Obj rack("Rack");
    // PinController is added while the rack is still empty, so its Start, which collects the pins,
    // has to run after BuildRack. With no pins its OnReset logs an error and returns.
    controller->_pinController = rack.Add<PinController>();
    if (options.pins) BuildRack(&rack.Transform());

    if (!options.ball) return;
    Obj ball("Ball");
    ball.At({0.0f, kBallRadius, 0.0f})
        .Mesh(tb::ProceduralMesh::UvSphere(kBallRadius, 48, 24), BallMaterial())
        .Sphere(kBallRadius);
    ball->GetComponent<tb::SphereCollider>()->SetSharedMaterial(Surface("Ball", 0.3f, 0.1f));
    auto* body = ball.Add<tb::Rigidbody>();
    body->SetMass(kBallMass);
    // At rest on its spot until it is thrown.
    body->SetIsKinematic(true);
    // Sweeps the motion between steps, so that a fast ball does not pass through a pin in one.
    body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
    auto* bowlingBall = ball.Add<BowlingBall>();
    bowlingBall->_speedExtend = 5.0f;
    // The limits come to 1.05 - 0.22 - 0.03 = 0.80 either way; there the ball's side is still 0.03
    // inside the lane's edge.
    bowlingBall->_minXPosition = -kLaneHalf + kBallRadius + 0.03f;
    bowlingBall->_maxXPosition = kLaneHalf - kBallRadius - 0.03f;
    controller->_bowlingBall = bowlingBall;
}

void BuildScene(tb::Scene&) {
    BuildLane({});
}

}  // namespace GameAdd_Bowling
