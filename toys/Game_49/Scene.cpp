/*
 * Builds the whole pinball table in code: sounds, camera, walls, drain, bumpers, lamps, flippers,
 * generators and score label. BuildTable sets the order, and the Build helpers hang their part
 * under the parent they are given, add its colliders and look, then fill in the fields of its game
 * component. Positions and sizes come largely from Table, and meshes and materials from TableArt.
 * The ball and the stars are not placed here: their builder functions go to the generators as
 * templates.
 */
#include "toys/Game_49/Scene.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/PolygonTriangulation.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/HingeJoint2D.h"
#include "platform/physics2d/PhysicsMaterial2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/Game_49/Ball2d.h"
#include "toys/Game_49/BallGenerator2d.h"
#include "toys/Game_49/Bumper2d.h"
#include "toys/Game_49/Flipper2d.h"
#include "toys/Game_49/GameCamera.h"
#include "toys/Game_49/GameLogic2d.h"
#include "toys/Game_49/LineScript.h"
#include "toys/Game_49/MusicManager.h"
#include "toys/Game_49/Star2d.h"
#include "toys/Game_49/StarGenerator2d.h"
#include "toys/Game_49/Table.h"
#include "toys/Game_49/TableArt.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_49 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

std::shared_ptr<tb::PhysicsMaterial2D> Surface(const char* name, float friction, float bounce) {
    auto m = std::make_shared<tb::PhysicsMaterial2D>();
    m->name = name;
    m->friction = friction;
    m->bounciness = bounce;
    return m;
}

// Everything between the cabinet's box and the playfield's edge is wall, cut into triangles:
// solid, so no ball is swept through, and seamless along the playfield's side.
void BuildWalls(tb::Transform* parent) {
    const auto rail = Surface("Rail", 0.2f, 0.35f);
    const std::vector<std::vector<Vector2>> loops = {Table::CabinetOutline(), Table::InnerOutline()};
    // The triangle indices count through both loops end to end, so the points must be joined in
    // the same order as the loops. If the cabinet had 4 corners, index 4 would be the playfield
    // outline's first point.
    std::vector<Vector2> points;
    for (const auto& loop : loops) points.insert(points.end(), loop.begin(), loop.end());
    const std::vector<uint32_t> triangles = tb::TriangulatePolygon(loops);
    Obj walls("Walls", parent);
    // Three indices make one wall, so indices 3, 4 and 5 become Wall_1.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Obj wall("Wall_" + std::to_string(i / 3), walls);
        auto* shape = wall.Add<tb::PolygonCollider2D>();
        shape->SetPoints({points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]});
        shape->SetSharedMaterial(rail);
    }
}

void BuildDrain(tb::Transform* parent) {
    Obj drain("Deadzone", parent);
    // The box is centred between the drain's two heights and spans the gap between them: a top of
    // -7 and a bottom of -9 would give a centre of -8 and a height of 2. The top must be the
    // larger value or the height turns negative.
    drain.At({0, 0.5f * (Table::kDrainTop + Table::kDrainBottom), 0}).Tag("DEADZONE");
    auto* box = drain.Add<tb::BoxCollider2D>();
    box->SetSize({2 * Table::kHalfWidth, Table::kDrainTop - Table::kDrainBottom});
    // As a trigger it reports the ball without stopping it; a solid box would be a floor to land
    // on.
    box->SetIsTrigger(true);
}

Flipper2d* BuildFlipper(const char* name, tb::Transform* parent, const Table::FlipperSpec& spec) {
    Obj flipper(name, parent);
    // The object's origin is the pivot, which is why the hinge anchor and the pivot's circle need
    // no offset. It is turned to its rest angle before the hinge is added, so that joint angle 0
    // means lying at rest.
    flipper.At({spec.pivot.x, spec.pivot.y, 0}).Euler({0, 0, spec.restDegrees});
    auto* body = flipper.Add<tb::Rigidbody2D>();
    body->SetMass(Table::kFlipperMass);
    // Without gravity the bar's own weight neither drags it down nor works against the push that
    // raises it.
    body->SetGravityScale(0);
    body->SetAngularDrag(0);
    // Truly round ends (a polygon's chords would leave flats for a ball to rest on) and the
    // tapered bar between them: one body.
    const auto plastic = Surface("Flipper", 0.5f, 0.15f);
    auto* bar = flipper.Add<tb::PolygonCollider2D>();
    bar->SetPoints(Table::FlipperBar(spec));
    bar->SetSharedMaterial(plastic);
    auto* pivotEnd = flipper.Add<tb::CircleCollider2D>();
    pivotEnd->SetRadius(spec.pivotRadius);
    pivotEnd->SetSharedMaterial(plastic);
    auto* tipEnd = flipper.Add<tb::CircleCollider2D>();
    tipEnd->SetRadius(spec.tipRadius);
    // The right flipper is a mirror image whose bar runs towards negative x, so its tip lies at
    // -length. Its rest angle, limits and bar outline have to agree with that direction.
    tipEnd->SetOffset({spec.left ? spec.length : -spec.length, 0});
    tipEnd->SetSharedMaterial(plastic);
    auto* hinge = flipper.Add<tb::HingeJoint2D>();
    hinge->SetAnchor({0, 0});
    hinge->SetUseLimits(true);
    // Built at rest; the stroke turns the tip up, counter-clockwise on the left.
    if (spec.left) {
        // Angles grow counter-clockwise, so a stroke of 50 degrees would allow 0 to 50 on the left
        // and -50 to 0 on the right. Code that compares the two sides has to flip the right one's
        // sign.
        hinge->SetLimits({0, spec.strokeDegrees});
    } else {
        hinge->SetLimits({-spec.strokeDegrees, 0});
    }
    Obj("Look", flipper).Mesh(TableArt::FlipperMesh(spec), TableArt::FlipperMaterial());
    // The camera looks along z from -20, so a z of -0.23 puts the pin on the near side of the bar,
    // where it can be seen.
    Obj("Pin", flipper)
        .At({0, 0, -0.23f})
        .Euler({-90, 0, 0})
        .Mesh(tb::ProceduralMesh::RoundedCylinder(0.09f, 0.06f, 0.025f, 2, 20),
              toykit::PlasticMaterial(Color(0.75f, 0.76f, 0.86f), 0.95f));
    auto* f = flipper.Add<Flipper2d>();
    f->rb = body;
    f->flipForce = 500.0f;
    return f;
}

void BuildBumpers(tb::Transform* parent) {
    const auto rubber = Surface("Bumper", 0.1f, 0.75f);
    Obj bumpers("Bumpers", parent);
    const std::vector<Table::BumperSpec> specs = Table::Bumpers();
    for (size_t i = 0; i < specs.size(); ++i) {
        // Collider, points and look are all taken from one table entry, so the ring that is drawn
        // keeps the radius the ball bounces off.
        const Table::BumperSpec& spec = specs[i];
        Obj bumper("Bumper_" + std::to_string(i), bumpers);
        bumper.At({spec.at.x, spec.at.y, 0});
        auto* circle = bumper.Add<tb::CircleCollider2D>();
        circle->SetRadius(spec.radius);
        circle->SetSharedMaterial(rubber);
        auto* b = bumper.Add<Bumper2d>();
        b->numberScore = spec.score;
        // With the ball's 0.2 kg, one step of this force adds 5 units/s away from the bumper to
        // the rubber's bounce: a kick, where the default 4 would be a nudge of 0.4.
        b->bumperForce = 50.0f;
        b->bumperSprite =
            TableArt::BuildBumperLook(&bumper.Transform(), spec.radius, TableArt::BumperNeon(i));
    }
}

void BuildLamps(tb::Transform* parent, bool lamps) {
    Obj strips("Lamps", parent);
    const std::pair<const char*, std::vector<Vector2>> rows[] = {{"StripLeft", Table::LampsLeft()},
                                                                 {"StripRight", Table::LampsRight()},
                                                                 {"StripTop", Table::LampsTop()}};
    for (const auto& [name, centres] : rows) {
        Obj strip(name, strips);
        TableArt::LampStrip made = TableArt::MakeLampStrip(centres);
        // No single material is given with the mesh, since each lamp has its own and the renderer
        // gets the whole list below.
        strip.Mesh(made.mesh, nullptr);
        auto* renderer = strip->GetComponent<tb::MeshRenderer>();
        // With lamps off the renderer gets an empty list, which makes LineScript log its warning
        // and never start the chase.
        renderer->SetSharedMaterials(lamps ? made.materials : std::vector<std::shared_ptr<tb::Material>>{});
        renderer->SetCastShadows(false);
        auto* line = strip.Add<GameAdd_PinBall::LineScript>();
        line->_color = TableArt::kAmber;
        line->meshRenderer = renderer;
    }
}

tb::SceneObject* MakeBall(tb::Transform* parent) {
    Obj ball("Ball", parent);
    ball.Tag("BALL");
    auto* circle = ball.Add<tb::CircleCollider2D>();
    circle->SetRadius(Table::kBallRadius);
    circle->SetSharedMaterial(Surface("Steel", 0.25f, 0.1f));
    auto* body = ball.Add<tb::Rigidbody2D>();
    body->SetMass(Table::kBallMass);
    body->SetGravityScale(Table::kBallGravityScale);
    // A step of 0.02 s moves a ball at 40 units/s by 0.8 units, enough to jump over a thin bar
    // between two steps. Bullet mode sweeps the path in between, so the hit is still found.
    body->SetIsBullet(true);
    body->SetAngularDrag(0.05f);
    // The ball starts kinematic, so gravity does not move it until it is switched to a dynamic
    // body.
    body->SetIsKinematic(true);
    // The picture sits on a child, so it can be turned or scaled without changing the collider on
    // the parent.
    Obj look("BallSprite", ball);
    look.Mesh(TableArt::BallMesh(), TableArt::ChromeMaterial());
    auto* b = ball.Add<Ball2d>();
    b->rb = body;
    b->tr = &ball.Transform();
    b->ballSprite = &look.Transform();
    return ball;
}

tb::SceneObject* MakeStar(tb::Transform* parent) {
    Obj star("Star", parent);
    auto* circle = star.Add<tb::CircleCollider2D>();
    circle->SetRadius(0.36f);
    // A trigger lets the ball fly through the star undeflected. The star has no body of its own,
    // so the contact relies on the ball's.
    circle->SetIsTrigger(true);
    auto* s = star.Add<Star2d>();
    s->tr = &star.Transform();
    tb::Animator* look = TableArt::BuildStarLook(&star.Transform());
    // The animator is put into its "Gone" state at once, before the star is handed to any game
    // code.
    look->Play("Gone");
    s->starSprite = look;
    return star;
}

// Makes one empty marker object per position, numbered from 0 under the given parent, and returns
// their transforms in the same order. No positions give an empty list.
std::vector<tb::Ref<tb::Transform>> Points(const char* name, tb::Transform* parent,
                                           const std::vector<Vector2>& at) {
    std::vector<tb::Ref<tb::Transform>> out;
    for (size_t i = 0; i < at.size(); ++i)
        out.emplace_back(&Obj(name + std::to_string(i), parent).At({at[i].x, at[i].y, 0}).Transform());
    return out;
}

}  // namespace

// Switching an option off leaves a template, a point list or a material list empty, but the
// component that uses it is still added. That lets the same table be built with broken data.
void BuildTable(const TableOptions& options) {
    // The sources first: the chassis's follower keeps them in step with the sound switch, and its
    // guard records the engine's state before anything here is built.
    Obj toy("Game_49");
    Obj music("MusicManager", toy);
    auto* flipperSource = toykit::AddSoundSource(*music);
    auto* ballSource = toykit::AddSoundSource(*music);
    toykit::AddToyChassis(*toy, {flipperSource, ballSource});
    auto* sounds = music.Add<MusicManager>();
    sounds->audioSourceFlipper = flipperSource;
    sounds->audioSourceBall = ballSource;
    sounds->audioClipGameFlipper = tb::Synth::FlipperThwack({.seed = 49, .size = 0.45f});
    sounds->audioClipGameBumper = tb::Synth::Bong({.seed = 50, .pitch = 1.05f});
    sounds->audioClipGameStarCollect = tb::Synth::Sparkle({.seed = 51});

    // Position and target share x and y, so the view is square on to the table. An orthographic
    // size of 8.25 is half the height seen: from -9.25 up to 7.25 around y = -1.
    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0, -1.0f, -20.0f},
                                                .lookAt = {0, -1.0f, 0},
                                                .orthographicSize = 8.25f,
                                                .top = Color(0.20f, 0.08f, 0.32f),
                                                .bottom = Color(0.04f, 0.04f, 0.14f),
                                                .lightEuler = {34.0f, 24.0f, 0.0f},
                                                .backdropDistance = 10.0f,
                                                .shadowStrength = 0.45f});
    // Added after the stage has placed the camera, because that position is the one the shake
    // swings around and returns to.
    camera->Owner().AddComponent<GameCamera>();

    Obj table("Table", toy);
    // The ball's centre moves in the plane z = 0, so its far side reaches a depth of kBallRadius.
    // The extra 0.025 keeps the board just behind it, so the two surfaces do not cut into each
    // other.
    Obj("Playfield", table)
        .At({0, 0, Table::kBallRadius + 0.025f})
        .Mesh(TableArt::PlayfieldMesh(), TableArt::PlayfieldMaterial());
    // These four are pictures only. The ball meets the colliders from BuildWalls, so changing a
    // mesh here does not change the play.
    Obj("Cabinet", table).Mesh(TableArt::CabinetMesh(), TableArt::CabinetMaterial());
    Obj("Rails", table).Mesh(TableArt::RailMesh(), TableArt::RailMaterial());
    Obj("Apron", table).Mesh(TableArt::ApronMesh(), TableArt::CabinetMaterial());
    Obj("ApronEdge", table).Mesh(TableArt::ApronEdgeMesh(), TableArt::RailMaterial());
    BuildWalls(&table.Transform());
    BuildDrain(&table.Transform());
    BuildBumpers(&table.Transform());
    BuildLamps(&table.Transform(), options.lamps);

    auto* logic = toy.Add<GameLogic2d>();
    logic->flipperLeft = BuildFlipper("FlipperLeft", &table.Transform(), Table::LeftFlipper());
    logic->flipperRight = BuildFlipper("FlipperRight", &table.Transform(), Table::RightFlipper());

    Obj balls("Balls", toy);
    auto* ballGenerator = balls.Add<BallGenerator2d>();
    if (options.ballTemplate) ballGenerator->ballTemplate = tb::Prefab(MakeBall);
    // Without points the list stays empty, and the ball then appears at the generator's own
    // position.
    if (options.spawnPoints)
        ballGenerator->spawnPoints = Points("BallSpawn_", &balls.Transform(), Table::BallSpawnPoints());

    Obj stars("Stars", toy);
    auto* starGenerator = stars.Add<StarGenerator2d>();
    if (options.starTemplate) starGenerator->starTemplate = tb::Prefab(MakeStar);
    if (options.spawnPoints)
        starGenerator->spawnPoints = Points("StarSpawn_", &stars.Transform(), Table::StarSpawnPoints());

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    // Anchored to the middle of the canvas's top edge. The offset of -100 places the centre of the
    // 150-high box, which therefore runs from 25 to 175 below the edge.
    tb::RectTransform* box =
        toykit::ToyUi::Rect("ScoreBox", &canvas->GetTransform(), {0.5f, 1}, {0.5f, 1}, {0, -100}, {560, 150});
    logic->_scoreUI = toykit::ToyUi::Label("Score", box, {0, 0}, {560, 150}, "0", 100.0f, Color::white());
}

// The manifest's entry point: the table with its default options, where the tests call BuildTable
// directly to leave pieces out.
void BuildScene(tb::Scene&) {
    BuildTable({});
}

}  // namespace Game_49
