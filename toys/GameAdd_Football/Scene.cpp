/*
 * Builds the toy in code: stage and camera, pitch, goal, boards, goalkeeper, score label and
 * balls, then fills in the GameController that is given them. Positions come from the constants in
 * Layout, with the penalty spot at the origin and the goal towards +Z, so drawn shapes and
 * colliders line up through shared numbers. What is seen and what is hit are often separate
 * objects: the goal's frame and net are plain meshes, with capsules, slabs and a trigger laid over
 * them. The chassis and the controller share one audio source, and each ball joins the
 * controller's list as it is made.
 */
#include "toys/GameAdd_Football/Scene.h"

#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/GameAdd_Football/BallSoccer.h"
#include "toys/GameAdd_Football/GameController.h"
#include "toys/GameAdd_Football/GoalieScript.h"
#include "toys/GameAdd_Football/PitchArt.h"
#include "toys/GameAdd_Football/PitchLayout.h"
#include "toys/GameAdd_Football/ScoreTrigger.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_Football {

namespace {

using namespace Layout;
using tb::Color;
using tb::Vector3;
using toykit::Obj;

// These tags are put on the colliders here and also handed to each BallSoccer as tagPillar and
// tagDefault, so both sides must keep using the same constants.
constexpr const char* kPillar = "Pillar";
constexpr const char* kBounce = "Bounce";

// Static and dynamic friction get the same value, so a surface grips a resting ball and a sliding
// one alike.
std::shared_ptr<tb::PhysicMaterial> Surface(const char* name, float friction, float bounce) {
    auto m = std::make_shared<tb::PhysicMaterial>();
    m->name = name;
    m->dynamicFriction = m->staticFriction = friction;
    m->bounciness = bounce;
    return m;
}

// Makes an unseen box from two opposite corners in the parent's space. Each part of lo must be
// below that of hi, since hi - lo becomes the collider's size: NetBack runs from z = 10.45 to
// 11.0, giving a centre of 10.725 and a depth of 0.55.
void Block(const std::string& name, tb::Transform* parent, Vector3 lo, Vector3 hi,
           const std::shared_ptr<tb::PhysicMaterial>& surface, const char* tag = nullptr) {
    Obj block(name, parent);
    block.At((lo + hi) * 0.5f).Box({}, hi - lo);
    block->GetComponent<tb::BoxCollider>()->SetSharedMaterial(surface);
    if (tag) block.Tag(tag);
}

// The three meshes are only drawn. The ball meets the capsules, slabs and trigger made after them,
// so a change to the goal's shape has to be made in both.
void BuildGoal(tb::Transform* pitch) {
    const float w = kGoalHalfWidth, h = kGoalHeight, z = kGoalZ, back = kGoalZ + kGoalDepth;
    Obj goal("Goal", pitch);
    Obj("Frame", goal).Mesh(GoalFrameMesh(), toykit::PlasticMaterial(Color(0.98f, 0.98f, 0.97f), 0.85f));
    Obj("Stays", goal).Mesh(GoalStaysMesh(), toykit::PlasticMaterial(Color(0.55f, 0.57f, 0.62f), 0.6f));
    Obj net("Net", goal);
    net.Mesh(NetMesh(), NetMaterial());
    net->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);

    // Metal: the posts and crossbar ring and send the ball back out.
    const auto metal = Surface("Post", 0.2f, 0.6f);
    // A capsule's height includes its round ends, so one radius is added at each end to keep the
    // straight part as long as the bar. The crossbar is 4.4 long and gets 4.52, which centres its
    // caps on the posts' axes at x = -2.2 and 2.2. Direction 0 lies along X and 1 stands along Y.
    auto bar = [&](const char* name, Vector3 at, float length, int direction) {
        Obj post(name, goal);
        post.At(at).Tag(kPillar);
        auto* capsule = post.Add<tb::CapsuleCollider>();
        capsule->SetRadius(kPostRadius);
        capsule->SetHeight(length + 2.0f * kPostRadius);
        capsule->SetDirection(direction);
        capsule->SetSharedMaterial(metal);
    };
    bar("PostLeft", {-w, 0.5f * h, z}, h, 1);
    bar("PostRight", {w, 0.5f * h, z}, h, 1);
    bar("Crossbar", {0.0f, h, z}, 2.0f * w, 0);

    // The net takes the ball's pace and lets it drop: thick slabs behind its cords, no bounce.
    const auto mesh = Surface("Net", 0.9f, 0.0f);
    // The slabs overlap at the corners, leaving no gap for a ball to slip through. Roof and sides
    // begin at z = 9.08, just behind the posts, whose backs reach 9.06, so a shot at the frame
    // meets metal and not the dead net.
    Block("NetBack", &goal.Transform(), {-w - 0.3f, 0.0f, back + 0.05f}, {w + 0.3f, h + 0.3f, back + 0.6f},
          mesh);
    Block("NetRoof", &goal.Transform(), {-w - 0.3f, h + 0.02f, z + 0.08f}, {w + 0.3f, h + 0.5f, back + 0.6f},
          mesh);
    Block("NetLeft", &goal.Transform(), {-w - 0.6f, 0.0f, z + 0.08f}, {-w - 0.04f, h + 0.5f, back + 0.6f},
          mesh);
    Block("NetRight", &goal.Transform(), {w + 0.04f, 0.0f, z + 0.08f}, {w + 0.6f, h + 0.5f, back + 0.6f},
          mesh);

    // A ball fully over the line is in.
    Obj mouth("GoalMouth", goal);
    // The volume's front face lies one ball diameter behind the goal line, at z = 9.36. A ball
    // coming in first touches it with its centre at 9.18, when its rear has just reached the line
    // at 9.0.
    mouth.At({0.0f, 0.5f * h, 0.5f * (z + 2.0f * kBallRadius + back)})
        .Box({}, {2.0f * w - 0.1f, h - 0.06f, back - z - 2.0f * kBallRadius})
        .Trigger()
        .Add<ScoreTrigger>();
}

void BuildBoards(tb::Transform* pitch) {
    const auto look = BoardMaterial();
    const auto wood = Surface("Boards", 0.4f, 0.3f);
    const float height = 0.8f;
    // The mesh and the collider take the same size, and yaw turns both, so length is given along X
    // even for the side boards.
    auto board = [&](const std::string& name, Vector3 at, float length, float yaw) {
        Obj b(name, pitch);
        b.At(at).Euler({0.0f, yaw, 0.0f}).Mesh(tb::ProceduralMesh::Box({length, height, 0.12f}), look);
        b.Box({}, {length, height, 0.12f});
        b->GetComponent<tb::BoxCollider>()->SetSharedMaterial(wood);
    };
    board("BoardsBack", {0.0f, 0.5f * height, kBoardsZ}, 2.0f * kBoardsX, 0.0f);
    // The sides run from z = -6 to 13, so each is 19 long with its middle at z = 3.5.
    board("BoardsLeft", {-kBoardsX, 0.5f * height, 0.5f * (kBoardsZ + kBoardsBack)}, kBoardsZ - kBoardsBack,
          90.0f);
    board("BoardsRight", {kBoardsX, 0.5f * height, 0.5f * (kBoardsZ + kBoardsBack)}, kBoardsZ - kBoardsBack,
          90.0f);
    // Unseen walls above the boards and behind the camera: a ball lifted over them comes back.
    Block("Wall_Back", pitch, {-kBoardsX, 0.0f, kBoardsZ}, {kBoardsX, 12.0f, kBoardsZ + 0.5f}, wood);
    // The walls' inner faces lie on the boards' centre planes, so a low ball meets the board's
    // face 0.06 sooner and only a ball above 0.8 reaches the wall. Side, end and top walls close
    // the space up to y = 12.
    Block("Wall_Left", pitch, {-kBoardsX - 0.5f, 0.0f, kBoardsBack}, {-kBoardsX, 12.0f, kBoardsZ}, wood);
    Block("Wall_Right", pitch, {kBoardsX, 0.0f, kBoardsBack}, {kBoardsX + 0.5f, 12.0f, kBoardsZ}, wood);
    Block("Wall_Near", pitch, {-kBoardsX, 0.0f, kBoardsBack - 0.5f}, {kBoardsX, 12.0f, kBoardsBack}, wood);
    Block("Wall_Top", pitch, {-kBoardsX, 12.0f, kBoardsBack}, {kBoardsX, 12.5f, kBoardsZ}, wood);
}

}  // namespace

// The order matters: the sound source is needed by the chassis and the controller, the score label
// by the controller, and the controller by the loop that adds the balls to it.
void BuildPitch(const PitchOptions& options) {
    // The chassis first: its guard records the engine's state before anything here is built.
    Obj toy("FootballToy");
    auto* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {tb::Ref<tb::AudioSource>(source)});
    toykit::BuildToyStage({.cameraPosition = kCameraPosition,
                           .lookAt = kCameraLookAt,
                           .fieldOfView = 40.0f,
                           .top = Color(0.52f, 0.74f, 0.98f),
                           .bottom = Color(0.86f, 0.93f, 1.0f),
                           .lightEuler = {50.0f, -25.0f, 0.0f},
                           .shadowStrength = 0.5f});

    Obj pitch("Pitch");
    Obj grass("Grass", pitch);
    // The grass runs 4 units past the boards on each side: 27 long, from z = -10 to 17, and 24
    // wide. Six repeats across and 27 / 4 = 6.75 along make each repeat 4 by 4 units, so the
    // stripes keep their proportions if the length changes.
    const float length = kBoardsZ - kBoardsBack + 8.0f;
    grass.At({0.0f, 0.0f, 0.5f * (kBoardsZ + kBoardsBack)})
        .Mesh(tb::ProceduralMesh::Plane(2.0f * kBoardsX + 8.0f, length, 1, 1),
              GrassMaterial(6.0f, length / 4.0f))
        .Box({0.0f, -0.5f, 0.0f}, {2.0f * kBoardsX + 8.0f, 1.0f, length})
        .Tag(kBounce);
    // The box above is 1 thick and centred at y = -0.5, which puts its top at y = 0, level with
    // the drawn plane.
    grass->GetComponent<tb::BoxCollider>()->SetSharedMaterial(Surface("Grass", 0.7f, 0.55f));
    grass->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    Obj("Lines", pitch).Mesh(PitchLinesMesh(), ChalkMaterial());
    BuildGoal(&pitch.Transform());
    BuildBoards(&pitch.Transform());

    Obj keeper("Goalkeeper");
    keeper.At({0.0f, 0.0f, kGoalZ - 0.15f})
        .Tag(kBounce)
        .Mesh(GoalkeeperMesh(), toykit::PlasticMaterial(Color::white(), 0.5f));
    // One box for the body and a wide one for the outstretched arms, from y = 1.3 to 1.66. Both
    // belong to one rigidbody and so move as one.
    keeper.Box({0.0f, 0.85f, 0.0f}, {0.6f, 1.75f, 0.34f}).Box({0.0f, 1.48f, -0.05f}, {1.7f, 0.36f, 0.3f});
    auto* keeperBody = keeper.Add<tb::Rigidbody>();
    // Kinematic, so the ball bounces off the keeper without pushing him out of place.
    keeperBody->SetIsKinematic(true);
    keeperBody->SetUseGravity(false);
    keeper.Add<GoalieScript>();

    // The score, at the top of the screen under the overlay's buttons.
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* top = toykit::ToyUi::Rect("Top", &canvas->GetTransform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                                                 {0.0f, -170.0f}, {360, 160});
    tb::Text* score =
        toykit::ToyUi::Label("Score", top, {0.0f, 0.0f}, {360, 160}, "0", 120.0f, Color::white());

    auto* controller = toy.Add<GameController>();
    controller->rangeRaycast = 30.0f;
    // A mask holds one bit for each layer, so layer 8 becomes 1 << 8 = 256. The balls below must
    // stay on that same layer.
    controller->layerMask = 1 << kBallLayer;
    controller->posStart = kWaiting;
    // Has to agree with the scale the balls are built with below, as posStart has to agree with
    // their starting place.
    controller->scaleVector = Vector3::one() * kBallScale;
    controller->_left = -0.3f;
    controller->_right = 0.3f;
    controller->ballForce = 6.3f;
    controller->_forceUp_1 = 0.38f;
    controller->_forceUp_2 = 0.28f;
    controller->_forceUp_3 = 0.16f;
    controller->_timeUp_1 = 0.12f;
    controller->_timeUp_2 = 0.25f;
    controller->audioSource = source;
    controller->clipKick = KickThuds();
    controller->clipCollision = BounceThuds();
    controller->clipCollisionPillar = PostTing();
    controller->scoreText = score;

    // Mesh and collider are made at 0.18 / 1.5 = 0.12, and the object's scale brings both back to
    // 0.18.
    const auto mesh = tb::ProceduralMesh::UvSphere(kBallRadius / kBallScale, 32, 16);
    const auto look = BallMaterial();
    const auto leather = Surface("Ball", 0.6f, 0.55f);
    Obj balls("Balls");
    // The balls share one mesh, material and surface. A count of zero leaves the controller's list
    // empty.
    for (int i = 0; i < options.balls; ++i) {
        Obj ball("Ball_" + std::to_string(i + 1), balls);
        ball.At(kWaiting)
            .Scale(kBallScale)
            .Tag("Ball")
            .Layer(kBallLayer)
            .Mesh(mesh, look)
            .Sphere(kBallRadius / kBallScale);
        ball->GetComponent<tb::SphereCollider>()->SetSharedMaterial(leather);
        auto* body = ball.Add<tb::Rigidbody>();
        body->SetMass(kBallMass);
        body->SetDrag(0.15f);
        body->SetAngularDrag(0.8f);
        body->SetMaxAngularVelocity(60.0f);
        // All the balls wait at the same point, so they start kinematic: otherwise they would push
        // one another apart.
        body->SetIsKinematic(true);
        // The posts are only 0.12 thick, and a fast ball checked once a step could pass through
        // them.
        body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
        auto* sounds = ball.Add<BallSoccer>();
        sounds->tagPillar = kPillar;
        sounds->tagDefault = kBounce;
        sounds->manitudeSpawnSound = 1.0f;
        controller->_ball.emplace_back(ball.Get());
    }
}

void BuildScene(tb::Scene&) {
    // Default options, which give four balls.
    BuildPitch({});
}

}  // namespace GameAdd_Football
