#include "toys/GameAdd_PingPong/Scene.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/GameAdd_PingPong/BallShadow.h"
#include "toys/GameAdd_PingPong/GameAdd_PingPong.h"
#include "toys/GameAdd_PingPong/GameAdd_PingPongAI.h"
#include "toys/GameAdd_PingPong/GameAdd_PingPongBall.h"
#include "toys/GameAdd_PingPong/GameAdd_PingPongPaddle.h"
#include "toys/GameAdd_PingPong/TableLayout.h"
#include "toys/GameAdd_PingPong/TableTennisArt.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_PingPong {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;
namespace L = TableLayout;
namespace Art = TableTennisArt;

constexpr const char* kTagScore = "Score";
constexpr const char* kTagPaddle = "Racchetta";

std::shared_ptr<tb::PhysicMaterial> Surface(const char* name, float friction, float bounce) {
    auto m = std::make_shared<tb::PhysicMaterial>();
    m->name = name;
    m->dynamicFriction = m->staticFriction = friction;
    m->bounciness = bounce;
    // The least friction of a pair holds, so a slick surface stays slick under any ball.
    m->frictionCombine = tb::PhysicMaterialCombine::Minimum;
    return m;
}

void BuildRoom(tb::Transform* parent) {
    Obj room("Room", parent);
    Obj("Floor", room)
        .At({0, L::kFloorY, 4})
        .Mesh(tb::ProceduralMesh::Plane(80, 80, 1, 1), Art::FloorMaterial());
    Obj("Wall", room)
        .At({0, 8, 34})
        .Euler({-90, 0, 0})
        .Mesh(tb::ProceduralMesh::Plane(80, 24, 1, 1), Art::WallMaterial());
    // Where the ball comes down off the table: the floor under each half scores for one side.
    for (const bool ai : {false, true}) {
        Obj zone(ai ? "ScoreZone_AI" : "ScoreZone_Player", room);
        zone.At({0, L::kFloorY - 0.5f, ai ? 40.0f : -40.0f}).Tag(kTagScore).Box({}, {160, 1, 80});
    }
}

void BuildTableAndNet(tb::Transform* parent) {
    Obj table("Table", parent);
    const float w = 2 * L::kHalfWidth, l = 2 * L::kHalfLength;
    Obj top("Top", table);
    top.Mesh(Art::TableTopMesh(w, l), Art::TableTopMaterial()).Box({0, -0.15f, 0}, {w, 0.3f, l});
    // Slick: a bounce keeps the ball's way along the table. With grip, a ball that hit the net
    // and dropped back spun against its own way and died bouncing on the spot, out of reach.
    top->GetComponent<tb::BoxCollider>()->SetSharedMaterial(Surface("TableTop", 0.0f, 0.85f));
    Obj("Body", table)
        .At({0, -0.16f, 0})
        .Mesh(tb::ProceduralMesh::Box({w + 0.04f, 0.3f, l + 0.04f}), Art::TableBodyMaterial());
    for (const float x : {-L::kHalfWidth + 0.6f, L::kHalfWidth - 0.6f}) {
        for (const float z : {-L::kHalfLength + 0.8f, L::kHalfLength - 0.8f, -0.6f, 0.6f}) {
            Obj("Leg", table)
                .At({x, 0.5f * L::kFloorY - 0.15f, z})
                .Mesh(tb::ProceduralMesh::Box({0.22f, -L::kFloorY - 0.3f, 0.22f}), Art::MetalMaterial());
        }
    }
    // The net: fine threads on a frame, a white band along the top, posts at both sides. It gives
    // a ball a lively bounce back, so none can come to rest against it.
    Obj net("Net", table);
    net.At({0, 0.5f * L::kNetHeight, 0}).Box({}, {w + 0.5f, L::kNetHeight, 0.06f});
    net->GetComponent<tb::BoxCollider>()->SetSharedMaterial(Surface("Net", 0.0f, 0.55f));
    Obj("Mesh", net)
        .Euler({-90, 0, 0})
        .Mesh(tb::ProceduralMesh::Plane(w + 0.5f, L::kNetHeight, 1, 1), Art::NetMaterial());
    Obj("Band", net)
        .At({0, 0.5f * L::kNetHeight - 0.04f, 0})
        .Mesh(tb::ProceduralMesh::Box({w + 0.5f, 0.09f, 0.05f}),
              toykit::PlasticMaterial(Color(0.97f, 0.97f, 1.0f), 0.4f));
    for (const float x : {-L::kHalfWidth - 0.3f, L::kHalfWidth + 0.3f}) {
        Obj("Post", net)
            .At({x, 0.0f, 0})
            .Mesh(tb::ProceduralMesh::Cylinder(0.07f, L::kNetHeight + 0.1f, 16), Art::MetalMaterial());
    }
}

tb::SceneObject* BuildPaddle(const char* name, tb::Transform* parent, Vector3 at, Color rubber) {
    Obj paddle(name, parent);
    paddle.At(at).Tag(kTagPaddle).Box({}, L::kPaddleTrigger).Trigger();
    auto* body = paddle.Add<tb::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    Art::BuildPaddleLook(&paddle.Transform(), rubber);
    paddle.Add<GameAdd_PingPongPaddle>();
    return paddle;
}

}  // namespace

void BuildTable(const TableOptions& options) {
    // The chassis first: its guard records the engine's gravity and time scale before anything
    // changes them, and gives them back when the toy goes.
    Obj toy("PingPong");
    toykit::ToyChassis chassis = toykit::AddToyChassis(*toy);

    toykit::BuildToyStage({.cameraPosition = L::kCamera,
                           .lookAt = L::kLookAt,
                           .fieldOfView = 44.0f,
                           .top = Color(0.98f, 0.86f, 0.72f),
                           .bottom = Color(0.90f, 0.66f, 0.50f),
                           .lightEuler = {48.0f, -18.0f, 0.0f},
                           .backdropDistance = 30.0f});
    BuildRoom(&toy.Transform());
    BuildTableAndNet(&toy.Transform());

    // The ball.
    Obj ball("Ball", toy);
    ball.At(L::kServe).Tag("Ball").Mesh(tb::ProceduralMesh::UvSphere(L::kBallRadius, 32, 16),
                                        Art::BallMaterial());
    auto* sphere = ball.Add<tb::SphereCollider>();
    sphere->SetRadius(L::kBallRadius);
    sphere->SetSharedMaterial(Surface("Celluloid", 0.2f, 0.85f));
    auto* rigid = ball.Add<tb::Rigidbody>();
    rigid->SetMass(0.1f);
    rigid->SetDrag(0.05f);
    rigid->SetIsKinematic(true);
    rigid->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
    auto* source = toykit::AddSoundSource(*ball);
    chassis.sound->sources.emplace_back(source);
    auto* ballScript = ball.Add<GameAdd_PingPongBall>();
    ballScript->_audioSource = source;
    ballScript->_rigid = rigid;
    ballScript->_posDefault = L::kServe;
    ballScript->_tagScore = kTagScore;
    ballScript->_tagRaccheta = kTagPaddle;
    ballScript->_audioPingPong_Paddle = Art::PaddleSound();
    ballScript->_audioPingPong_Ground = Art::TableSound();
    ballScript->_audioWin = Art::WinSound();
    ballScript->_audioLose = Art::LoseSound();
    Obj shadow("BallShadow", toy);
    shadow.Mesh(tb::ProceduralMesh::Plane(1, 1, 1, 1), Art::ShadowMaterial());
    shadow->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    auto* blob = shadow.Add<BallShadow>();
    blob->ball = &ball.Transform();
    blob->radius = L::kBallRadius;
    blob->halfWidth = L::kHalfWidth;
    blob->halfLength = L::kHalfLength;

    // The player's paddle and the bounds of its depth.
    tb::SceneObject* player =
        BuildPaddle("Paddle_Player", &toy.Transform(), L::kPlayerStart, Art::kRedRubber);
    auto* controller = player->AddComponent<GameAdd_PingPong>();
    controller->_TimeScale = options.timeScale;
    controller->_Gravity = L::kGravity;
    controller->_paddle = &player->GetTransform();
    controller->_smoothTimeMove = 0.05f;
    controller->_minPosition = &Obj("MinPosition", toy).At({0, 0, L::kPlayerMinZ}).Transform();
    controller->_maxPosition = &Obj("MaxPosition", toy).At({0, 0, L::kPlayerMaxZ}).Transform();

    // The computer's paddle and the spots on the player's half it aims for.
    tb::SceneObject* computer = BuildPaddle("Paddle_AI", &toy.Transform(), L::kAiStart, Art::kBlackRubber);
    auto* ai = computer->AddComponent<GameAdd_PingPongAI>();
    ai->_ball = ballScript;
    ai->_timeChangePosition = 0.3f;
    ai->_rangeX = 6.0f;
    if (options.aiTargets) {
        const Vector3 targets[] = {
            {-3.2f, 0, -4.0f}, {0.0f, 0, -5.5f}, {3.2f, 0, -4.0f}, {-1.8f, 0, -6.5f}, {1.8f, 0, -6.5f}};
        for (size_t i = 0; i < std::size(targets); ++i)
            ai->_transformTarget.emplace_back(
                &Obj("AITarget_" + std::to_string(i), toy).At(targets[i]).Transform());
    }

    // The score line: the player's points in white, the rest in the label's orange.
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* box =
        toykit::ToyUi::Rect("ScoreBox", &canvas->GetTransform(), {0.5f, 1}, {0.5f, 1}, {0, -105}, {520, 150});
    ballScript->_txtScore =
        toykit::ToyUi::Label("Score", box, {0, 0}, {520, 150}, "", 96.0f, Color(1.0f, 0.55f, 0.15f));
}

void BuildScene(tb::Scene&) {
    BuildTable({});
}

}  // namespace GameAdd_PingPong
