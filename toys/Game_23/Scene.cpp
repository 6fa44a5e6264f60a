/*
 * Builds the whole snooker table in code: sound and chassis, camera, floor, cloth, cushions,
 * pockets, rails, controller, fifteen reds and the white ball with its aim line. BuildScene is the
 * plain entry and calls BuildTable with default options; tests call BuildTable with their own. The
 * table's measures come from the shared layout constants, so the visible parts and the colliders
 * move together when one changes. Tags and layers connect this file to the play code: balls react
 * to "Hole", "RedBall" and "WhiteBall", and the controller searches the white ball's layer. The
 * controller is made before the balls because each red is entered in its list.
 */
#include "toys/Game_23/Scene.h"

#include <cmath>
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
#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "toys/Game_23/Ball.h"
#include "toys/Game_23/SnookerController.h"
#include "toys/Game_23/TableArt.h"
#include "toys/Game_23/TableLayout.h"
#include "toys/Game_23/WhiteBall.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace Game_23 {

namespace {

using namespace Layout;
using tb::Color;
using tb::Vector3;
using toykit::Obj;

// Uses one friction value for both resting and sliding contact. The result is shared, so a later
// change to it would reach every collider that holds it.
std::shared_ptr<tb::PhysicMaterial> Surface(const char* name, float friction, float bounce) {
    auto m = std::make_shared<tb::PhysicMaterial>();
    m->name = name;
    m->dynamicFriction = m->staticFriction = friction;
    m->bounciness = bounce;
    return m;
}

// A static block between two corners, seen by no one.
void Wall(const std::string& name, tb::Transform* parent, Vector3 lo, Vector3 hi, const char* tag = nullptr,
          const std::shared_ptr<tb::PhysicMaterial>& surface = nullptr) {
    // Each coordinate of lo must be below that of hi, or the box gets a negative size. The box is
    // solid, not a trigger: Ball handles pockets in OnCollisionEnter, which a trigger would not
    // raise.
    Obj wall(name, parent);
    wall.At((lo + hi) * 0.5f).Box({}, hi - lo);
    if (tag) wall.Tag(tag);
    if (surface) wall->GetComponent<tb::BoxCollider>()->SetSharedMaterial(surface);
}

void BuildCushions(tb::Transform* table) {
    const auto rubber = Surface("Cushion", 0.1f, 0.8f);
    const auto cloth = FeltMaterial(0.5f, 2.0f);
    auto add = [&](const std::string& name, float length, float jawStart, float jawEnd, Vector3 at,
                   float yaw) {
        // One mesh serves both the renderer and the collider, so the balls bounce off exactly the
        // shape that is drawn, provided it stays convex.
        auto mesh = CushionMesh(length, kCushion, kCushionHeight, jawStart, jawEnd);
        Obj cushion(name, table);
        cushion.At(at).Euler({0.0f, yaw, 0.0f}).Mesh(mesh, cloth);
        auto* collider = cushion.Add<tb::MeshCollider>();
        collider->SetSharedMesh(mesh);
        collider->SetConvex(true);
        collider->SetSharedMaterial(rubber);
    };
    // Long sides, two each, from a corner's mouth to the middle pocket's; local +X points out of
    // the table, local +Z runs along the side.
    const float longLength = kHalfLength - kCornerMouth - kMiddleMouth;
    const float jaw = 0.12f;
    add("Cushion_RightNear", longLength, jaw, jaw, {kHalfWidth, 0.0f, -kHalfLength + kCornerMouth}, 0.0f);
    add("Cushion_RightFar", longLength, jaw, jaw, {kHalfWidth, 0.0f, kMiddleMouth}, 0.0f);
    // Turned by 180 degrees, a left cushion runs toward -Z, so it is placed at its far end: from
    // -kMiddleMouth it reaches -kHalfLength + kCornerMouth. Starting it at the near end, as on the
    // right, would lay it across the pocket.
    add("Cushion_LeftNear", longLength, jaw, jaw, {-kHalfWidth, 0.0f, -kMiddleMouth}, 180.0f);
    add("Cushion_LeftFar", longLength, jaw, jaw, {-kHalfWidth, 0.0f, kHalfLength - kCornerMouth}, 180.0f);
    // The short ends.
    const float endLength = 2.0f * (kHalfWidth - kCornerMouth);
    // At -90 degrees the piece runs toward -X and its back faces +Z, so it starts at the right
    // corner; the near one mirrors this from the left.
    add("Cushion_Far", endLength, jaw, jaw, {kHalfWidth - kCornerMouth, 0.0f, kHalfLength}, -90.0f);
    add("Cushion_Near", endLength, jaw, jaw, {-kHalfWidth + kCornerMouth, 0.0f, -kHalfLength}, 90.0f);
}

void BuildPockets(tb::Transform* table) {
    const auto look = PocketMaterial();
    // A hair above the rails, so that the pocket discs show over rail and cushion without fighting
    // them for depth.
    const float top = kRailHeight + 0.004f;
    auto disc = [&](const std::string& name, float x, float z, float radius) {
        Obj pocket(name, table);
        pocket.At({x, top, z}).Mesh(tb::ProceduralMesh::Plane(2.0f * radius, 2.0f * radius, 1, 1), look);
        pocket->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    };
    const float edgeX = kHalfWidth + kCushion, edgeZ = kHalfLength + kCushion;
    for (int sx = -1; sx <= 1; sx += 2) {
        for (int sz = -1; sz <= 1; sz += 2) {
            const float x = static_cast<float>(sx), z = static_cast<float>(sz);
            const std::string corner = std::string(sx < 0 ? "Left" : "Right") + (sz < 0 ? "Near" : "Far");
            disc("Pocket_" + corner, x * (kHalfWidth + 0.06f), z * (kHalfLength + 0.06f), 0.38f);
            // The back of a corner pocket is two colliders, one behind each cushion's end.
            const float inX = kHalfWidth - kCornerMouth, inZ = kHalfLength - kCornerMouth;
            // The minimum and maximum keep the corners in order on both sides of the table. On the
            // left, x is -1 and the outer edge -(edgeX + 0.3) is the smaller value, while on the
            // right the inner edge is. The box starts 0.1 behind the cushion line, so a ball has
            // to enter the mouth to touch it.
            Wall("Hole_" + corner + "_End", table,
                 {std::min(x * inX, x * (edgeX + 0.3f)), 0.0f,
                  std::min(z * (kHalfLength + 0.1f), z * (edgeZ + 0.3f))},
                 {std::max(x * inX, x * (edgeX + 0.3f)), kLid,
                  std::max(z * (kHalfLength + 0.1f), z * (edgeZ + 0.3f))},
                 "Hole");
            // Overlaps the end collider in the outer corner, so a ball can touch both in one step.
            // Ball's check for an inactive owner keeps that from counting as two pots.
            Wall("Hole_" + corner + "_Side", table,
                 {std::min(x * (kHalfWidth + 0.1f), x * (edgeX + 0.3f)), 0.0f,
                  std::min(z * inZ, z * (edgeZ + 0.3f))},
                 {std::max(x * (kHalfWidth + 0.1f), x * (edgeX + 0.3f)), kLid,
                  std::max(z * inZ, z * (edgeZ + 0.3f))},
                 "Hole");
        }
        const float x = static_cast<float>(sx);
        const std::string side = sx < 0 ? "Left" : "Right";
        disc("Pocket_" + side + "Middle", x * (kHalfWidth + 0.13f), 0.0f, 0.34f);
        // Reaches 0.2 past the mouth on each side, behind the cushions' ends, so a ball entering
        // at a slant still meets it.
        Wall("Hole_" + side + "Middle", table,
             {std::min(x * (kHalfWidth + 0.08f), x * (edgeX + 0.3f)), 0.0f, -kMiddleMouth - 0.2f},
             {std::max(x * (kHalfWidth + 0.08f), x * (edgeX + 0.3f)), kLid, kMiddleMouth + 0.2f}, "Hole");
    }
}

void BuildRails(tb::Transform* table) {
    Obj("Rails", table)
        .Mesh(RailFrameMesh(kHalfWidth + kCushion, kHalfLength + kCushion, kRail, kRailHeight),
              WalnutMaterial());
    const auto sight = SightMesh(0.05f);
    const auto pearl = SightMaterial();
    const float midRail = 0.5f * kRail;
    // Numbers the sights across all calls of the lambda, which holds it by reference. The loops
    // place twelve along the sides and six at the ends, Sight_0 to Sight_17.
    int n = 0;
    auto place = [&](float x, float z) {
        Obj("Sight_" + std::to_string(n++), table).At({x, kRailHeight + 0.002f, z}).Mesh(sight, pearl);
    };
    for (int k = 1; k <= 3; ++k) {
        // Quarter points: 0.25, 0.5 and 0.75 of the half length from the middle toward each end.
        // Zero is left out because the middle pockets lie there. Across the ends, 2t - 1 gives
        // -0.5, 0 and 0.5 of the half width.
        const float t = static_cast<float>(k) / 4.0f;
        for (int s = -1; s <= 1; s += 2) {
            const float side = static_cast<float>(s);
            place(side * (kHalfWidth + kCushion + midRail), kHalfLength * t);
            place(side * (kHalfWidth + kCushion + midRail), -kHalfLength * t);
            place(kHalfWidth * (2.0f * t - 1.0f), side * (kHalfLength + kCushion + midRail));
        }
    }
    // What holds the balls on the table should anything get past a cushion: the rails' own
    // walls, and a lid just above the balls.
    const float ox = kHalfWidth + kCushion + kRail, oz = kHalfLength + kCushion + kRail;
    const float ix = kHalfWidth + kCushion, iz = kHalfLength + kCushion;
    // These walls carry no tag, so a red that strikes one neither clicks nor counts as potted.
    Wall("RailWall_Left", table, {-ox, 0.0f, -oz}, {-ix, 1.0f, oz});
    Wall("RailWall_Right", table, {ix, 0.0f, -oz}, {ox, 1.0f, oz});
    Wall("RailWall_Near", table, {-ox, 0.0f, -oz}, {ox, 1.0f, -iz});
    Wall("RailWall_Far", table, {-ox, 0.0f, iz}, {ox, 1.0f, oz});
    Wall("Lid", table, {-ox, kLid, -oz}, {ox, kLid + 0.5f, oz});
}

// Gives reds and white the same body, so they trade speed as equals. The sphere has to be added
// first, since the next line looks up its collider.
tb::Rigidbody* BallBody(Obj& ball, const std::shared_ptr<tb::PhysicMaterial>& surface) {
    ball.Sphere(kBallRadius);
    ball->GetComponent<tb::SphereCollider>()->SetSharedMaterial(surface);
    auto* body = ball.Add<tb::Rigidbody>();
    body->SetMass(kBallMass);
    // Enough drag that the hardest break is still within eight seconds; spin enough to roll.
    body->SetDrag(0.9f);
    // Turning is slowed at the same rate as travel. The high spin limit matters because a rolling
    // ball turns at its speed divided by its radius, and a lower cap would make fast balls slide.
    body->SetAngularDrag(0.9f);
    body->SetMaxAngularVelocity(150.0f);
    // Sweeps the ball along its path, so a hard shot cannot jump through a cushion or another ball
    // between two steps.
    body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
    return body;
}

}  // namespace

void BuildTable(const TableOptions& options) {
    // The chassis first: its guard records the engine's state before anything here is built.
    Obj toy("SnookerToy");
    auto* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {tb::Ref<tb::AudioSource>(source)});

    tb::Camera* camera = toykit::BuildTopDownStage({.height = options.cameraHeight,
                                                    .orthographicSize = SnookerController::kRestSize,
                                                    .background = Color(0.17f, 0.12f, 0.10f),
                                                    .lightEuler = {62.0f, 28.0f, 0.0f},
                                                    .shadowStrength = 0.5f});

    // The room's floorboards, seen round the table when the camera draws back.
    Obj floor("Floor");
    floor.At({0.0f, -1.5f, 0.0f}).Mesh(tb::ProceduralMesh::Plane(40.0f, 40.0f, 1, 1), FloorMaterial());
    floor->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);

    Obj table("Table");
    const float bedX = kHalfWidth + kCushion, bedZ = kHalfLength + kCushion;
    Obj bed("Cloth", table);
    // The collider is half a unit thick and centred at -0.25, which puts its top at y = 0, level
    // with the visible cloth. Balls placed at y = kBallRadius therefore rest on it from the start.
    bed.Mesh(tb::ProceduralMesh::Plane(2.0f * bedX, 2.0f * bedZ, 1, 1), FeltMaterial(4.0f, 8.0f))
        .Box({0.0f, -0.25f, 0.0f}, {2.0f * bedX, 0.5f, 2.0f * bedZ});
    bed->GetComponent<tb::BoxCollider>()->SetSharedMaterial(Surface("Cloth", 0.2f, 0.0f));
    bed->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    BuildCushions(&table.Transform());
    BuildPockets(&table.Transform());
    BuildRails(&table.Transform());

    auto* controller = toy.Add<SnookerController>();
    controller->_speed = 1.0f;
    // A bit mask, not a layer number: only the white ball and its Pick child are on this layer, so
    // the reds cannot be picked up by an aim.
    controller->_layerCheck = 1 << kWhiteLayer;
    // Five units more than the camera's height, so the check still reaches the cloth when a test
    // raises the camera: 10 gives 15 and 25 gives 30.
    controller->_rangeCheck = options.cameraHeight + 5.0f;
    controller->audioBillart = BallClicks();
    controller->audioBallFallHole = PocketClunk();
    controller->_audioSource = source;
    controller->_mainCamera = camera;

    const auto phenolic = Surface("Ball", 0.2f, 0.92f);
    const auto red = BallMaterial(Color(0.78f, 0.04f, 0.07f));
    // One mesh shared by all the balls, the white one included.
    const auto ballMesh = tb::ProceduralMesh::UvSphere(kBallRadius, 32, 16);
    Obj reds("Balls");
    // Five rows from the apex, away from the white ball, with a hair between neighbours so they
    // do not start touching.
    const float gap = 2.0f * kBallRadius + 0.004f;
    int number = 1;
    for (int row = 0; row < 5; ++row) {
        for (int i = 0; i <= row; ++i) {
            Obj ball("Ball_" + std::to_string(number++), reds);
            // Each row is centred on x = 0: row 2 sits at -gap, 0 and gap. Rows lie gap * 0.866
            // apart, half the square root of three, which with the half-gap shift makes every
            // neighbour exactly one gap away.
            ball.At({(static_cast<float>(i) - 0.5f * static_cast<float>(row)) * gap, kBallRadius,
                     kApexZ + static_cast<float>(row) * gap * 0.8660254f})
                .Tag("RedBall")
                .Mesh(ballMesh, red);
            BallBody(ball, phenolic);
            // Added after the position and the body are set, because Ball::Awake stores both: the
            // position is where OnReset returns the ball.
            controller->_balls.emplace_back(ball.Add<Ball>());
        }
    }

    // Leaves a complete table with fifteen reds and the controller's white ball reference unset, a
    // state the controller has to cope with.
    if (!options.whiteBall) return;
    Obj white("WhiteBall");
    white.At({0.0f, kBallRadius, kWhiteZ})
        .Tag("WhiteBall")
        .Layer(kWhiteLayer)
        .Mesh(ballMesh, BallMaterial(Color(0.98f, 0.95f, 0.84f)));
    BallBody(white, phenolic);
    // The aim line, on the first child, fading toward the finger.
    Obj aim("AimLine", white);
    auto* line = aim.Add<tb::LineRenderer>();
    line->startWidth = 0.07f;
    line->endWidth = 0.03f;
    line->startColor = Color(1.0f, 1.0f, 1.0f, 0.85f);
    line->endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    line->shape.roundCaps = true;
    // Hidden until an aim needs it.
    line->SetEnabled(false);
    // A finger is wider than the ball: a larger catch for presses, which touches nothing.
    Obj("Pick", white).Layer(kWhiteLayer).Sphere(2.6f * kBallRadius).Trigger();
    // Added last, when the body, the aim line and the catch sphere are all in place.
    controller->_whiteBall = white.Add<WhiteBall>();
}

void BuildScene(tb::Scene&) {
    BuildTable({});
}

}  // namespace Game_23
