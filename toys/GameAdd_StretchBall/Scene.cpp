#include "toys/GameAdd_StretchBall/Scene.h"

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "toys/GameAdd_StretchBall/BallArt.h"
#include "toys/GameAdd_StretchBall/GameAdd_StretchBall.h"
#include "toys/GameAdd_StretchBall/StretchBall.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace GameAdd_StretchBall {

namespace {

using tb::Vector3;
using toykit::Obj;

constexpr float kBallRadius = 0.72f;
constexpr float kRailWidth = 0.5f;
constexpr float kRailHeight = 0.36f;
// Long enough to close the corners on the narrowest phone, whose view is the tallest.
constexpr float kRailLength = 30.0f;
// Presses on the rails are not pulls of the ball.
constexpr int kIgnoreRaycastLayer = 2;

tb::Transform* Rail(const char* name, tb::Transform* parent, Vector3 size,
                    const std::shared_ptr<tb::Material>& wood,
                    const std::shared_ptr<tb::PhysicMaterial>& bounce) {
    Obj rail(name, parent);
    // Out of the way until the controller's first frame puts it on its edge of the screen.
    rail.At({0.0f, 0.5f * kRailHeight, 100.0f})
        .Layer(kIgnoreRaycastLayer)
        .Mesh(tb::ProceduralMesh::RoundedBox(size, 0.12f, 4), wood)
        .Box();
    rail->GetComponent<tb::BoxCollider>()->SetSharedMaterial(bounce);
    return &rail.Transform();
}

}  // namespace

void BuildTable(const TableOptions& options) {
    // The chassis first: its guard records the engine's state before anything here is built.
    Obj toy("StretchBallToy");
    toykit::AddSoundSource(*toy, RubberCreakLoop(), {.loop = true, .volume = 0.8f});
    // The whole toy is silenced at the listener: the creak, the bumps and anything still ringing.
    toykit::AddToyChassis(*toy).sound->listener = true;

    // A low light from the upper left, so the ball shades round and drops a shadow on the felt.
    tb::Camera* camera =
        toykit::BuildTopDownStage({.lightEuler = {50.0f, 145.0f, 0.0f}, .shadowStrength = 0.5f});

    Obj felt("Table");
    felt.Mesh(tb::ProceduralMesh::Plane(16.0f, kRailLength, 1, 1), FeltMaterial(9.0f));
    felt->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);

    // The rails bounce the ball without friction, so it skims along them rather than rolling.
    auto bounce = std::make_shared<tb::PhysicMaterial>();
    bounce->name = "Rubber";
    bounce->bounciness = 0.7f;
    bounce->dynamicFriction = bounce->staticFriction = 0.0f;
    bounce->frictionCombine = tb::PhysicMaterialCombine::Minimum;
    const std::shared_ptr<tb::Material> wood = RailMaterial();
    Obj rails("Rails");
    tb::Transform* top =
        Rail("RailTop", &rails.Transform(), {kRailLength, kRailHeight, kRailWidth}, wood, bounce);
    tb::Transform* down =
        Rail("RailDown", &rails.Transform(), {kRailLength, kRailHeight, kRailWidth}, wood, bounce);
    tb::Transform* right =
        Rail("RailRight", &rails.Transform(), {kRailWidth, kRailHeight, kRailLength}, wood, bounce);
    tb::Transform* left =
        Rail("RailLeft", &rails.Transform(), {kRailWidth, kRailHeight, kRailLength}, wood, bounce);

    auto* controller = toy.Add<GameAdd_StretchBall>();
    controller->_camera = camera;
    controller->_top = top;
    controller->_down = down;
    controller->_right = right;
    controller->_left = left;
    controller->_Texture_Default = BallTexture(false);
    controller->_Texture_Stretch = BallTexture(true);
    controller->extraNumberBack = 0.78f;
    controller->extraNumberPositive = 0.16f;
    controller->extraNumberMinus = 0.05f;
    controller->_manitudeChangeTexture = 1.2f;
    controller->_speedForce = 3.6f;

    if (!options.ball) return;
    auto mesh = tb::ProceduralMesh::UvSphere(kBallRadius, 48, 24);
    mesh->SetName("StretchBall");
    Obj ball("Ball");
    ball.At({0.0f, kBallRadius, -0.8f})
        .Euler({0.0f, options.ballYaw, 0.0f})
        .Scale(options.ballScale)
        .Mesh(mesh, RubberMaterial(controller->_Texture_Default));
    // The hull is made from the rest shape, which the stretching never touches.
    auto* hull = ball.Add<tb::MeshCollider>();
    hull->SetSharedMesh(mesh->Clone());
    hull->SetConvex(true);
    hull->SetSharedMaterial(bounce);
    auto* body = ball.Add<tb::Rigidbody>();
    body->SetUseGravity(false);
    body->SetDrag(1.1f);
    body->SetConstraints(tb::RigidbodyConstraints::FreezePositionY |
                         tb::RigidbodyConstraints::FreezeRotation);
    body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
    auto* bumps = toykit::AddSoundSource(*ball);
    auto* stretch = ball.Add<StretchBall>();
    stretch->_magnitudeVelocity = 2.5f;
    stretch->bumpClips = BumpClips();
    stretch->bumpSource = bumps;
    controller->_target = &ball.Transform();
}

void BuildScene(tb::Scene&) {
    BuildTable({});
}

}  // namespace GameAdd_StretchBall
