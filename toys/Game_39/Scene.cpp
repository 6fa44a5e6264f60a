/*
 * Builds the domino table from code: sound source and chassis, camera stage, tabletop, unseen
 * walls, controller with marble pool, then the dominoes. Layout turns the options into a list of
 * spots, each with a place, a direction and a name, and BuildTable makes one domino per spot and
 * adds it to the controller's list in that order. Flat points are Vector2 with y standing for
 * world z. Meshes, materials and surfaces are shared between objects, so changing one at run time
 * changes it for its other users.
 */
#include "toys/Game_39/Scene.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "toys/Game_39/Domino.h"
#include "toys/Game_39/DominoArt.h"
#include "toys/Game_39/DominoController.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace Game_39 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

// Centre to centre, for the curve and the rows alike; it must stay below a domino's reach when it
// falls, or a run stops.
constexpr float kSpacing = 0.45f;
// The tabletop (world x and z) and the unseen walls round it; the camera stands inside them.
constexpr float kTableHalfWidth = 7.5f;
constexpr float kTableNear = -10.5f;
constexpr float kTableFar = 24.0f;
constexpr float kWallHeight = 9.0f;
constexpr float kDominoMass = 2.0f;
// A twenty-fifth of a domino's mass, so a marble needs speed to topple one and a slow touch leaves
// it standing.
constexpr float kMarbleMass = 0.08f;

std::shared_ptr<tb::PhysicMaterial> Surface(const char* name, float friction, float bounce) {
    auto m = std::make_shared<tb::PhysicMaterial>();
    m->name = name;
    m->dynamicFriction = m->staticFriction = friction;
    m->bounciness = bounce;
    return m;
}

// Points `kSpacing` apart along a curve (x, z) = at(t), t in [0, 1], with the curve's direction
// at each.
std::vector<std::pair<Vector2, Vector2>> AlongCurve(const std::function<Vector2(float)>& at, int count) {
    std::vector<std::pair<Vector2, Vector2>> spots;
    Vector2 last = at(0.0f);
    // Starts a full spacing walked, so the very first sample gets a domino instead of the curve
    // beginning with a gap.
    float walked = kSpacing;
    const int samples = 4000;
    // Equal steps of t are not equal distances, so the curve is walked in short chords and their
    // lengths added up. A curve that ends early gives fewer than `count` spots.
    for (int i = 1; i <= samples && static_cast<int>(spots.size()) < count; ++i) {
        const Vector2 p = at(static_cast<float>(i) / samples);
        walked += (p - last).Magnitude();
        // A spot overshoots the spacing by less than one chord; on the S used here a chord is at
        // most about 0.0025 long.
        if (walked >= kSpacing) {
            const Vector2 ahead = at(std::min(1.0f, static_cast<float>(i + 1) / samples));
            spots.emplace_back(p, (ahead - p).Normalized());
            walked = 0.0f;
        }
        last = p;
    }
    return spots;
}

// Where one domino stands: its place on the table (x, z), the way its run goes there, and its name
// (its run's, numbered from the run's start).
struct Spot {
    Vector2 at;
    Vector2 along;
    std::string name;
};

void AddRun(std::vector<Spot>& spots, const std::string& run,
            const std::vector<std::pair<Vector2, Vector2>>& places) {
    int n = 1;
    // Numbers start at 1, as in "LeftRow_1"; the tests find dominoes by these names.
    for (const auto& [at, along] : places) spots.push_back({at, along, run + "_" + std::to_string(n++)});
}

std::vector<std::pair<Vector2, Vector2>> Row(Vector2 from, int count) {
    std::vector<std::pair<Vector2, Vector2>> row;
    for (int i = 0; i < count; ++i)
        row.push_back({from + Vector2(0.0f, kSpacing * static_cast<float>(i)), {0.0f, 1.0f}});
    return row;
}

std::vector<Spot> Layout(const TableOptions& options) {
    std::vector<Spot> spots;
    // A single row replaces the whole layout. It starts at z -2.5, so its second domino stands at
    // -2.05.
    if (options.row > 0) {
        AddRun(spots, "Row", Row({0.0f, -2.5f}, options.row));
        return spots;
    }
    // An S up the middle, and a row either side of it. The S leaves and ends straight along the
    // view, so its first domino faces the marble and topples into the second.
    AddRun(spots, "Curve",
           AlongCurve(
               [](float t) {
                   // The factor sin(a) brings both x and its slope to zero at t = 0 and t = 1,
                   // which makes the ends straight. At t = 0.25 the point is about (0.78, -1.2);
                   // at t = 0.5 it is back on the middle line at z 0.6.
                   const float a = tb::Mathf::PI * t;
                   return Vector2(1.1f * std::sin(2.0f * a) * std::sin(a), -3.0f + 7.2f * t);
               },
               20));
    AddRun(spots, "LeftRow", Row({-1.75f, -2.6f}, 10));
    AddRun(spots, "RightRow", Row({1.75f, 0.4f}, 10));
    return spots;
}

// A box from `lo` to `hi` (world) that only collides.
void Wall(const std::string& name, const Obj& parent, Vector3 lo, Vector3 hi,
          const std::shared_ptr<tb::PhysicMaterial>& surface) {
    Obj wall(name, parent);
    // Needs `lo` below `hi` on every axis. Wall_Left runs from (-8, 0, -10.5) to (-7.5, 9, 24),
    // which gives centre (-7.75, 4.5, 6.75) and size (0.5, 9, 34.5).
    wall.At((lo + hi) * 0.5f).Box({}, hi - lo);
    wall->GetComponent<tb::BoxCollider>()->SetSharedMaterial(surface);
}

tb::Prefab MarbleTemplate() {
    // Made once and captured by the lambda, so the marbles share one mesh, one look and one
    // surface however many the pool makes.
    auto mesh = tb::ProceduralMesh::UvSphere(kMarbleRadius, 24, 12);
    auto look = MarbleMaterial();
    auto glass = Surface("Marble", 0.3f, 0.5f);
    return tb::Prefab([mesh, look, glass](tb::Transform* parent) -> tb::SceneObject* {
        Obj marble("Marble", parent);
        marble.Tag("Item").Mesh(mesh, look).Sphere(kMarbleRadius);
        marble->GetComponent<tb::SphereCollider>()->SetSharedMaterial(glass);
        auto* body = marble.Add<tb::Rigidbody>();
        body->SetMass(kMarbleMass);
        body->SetAngularDrag(0.4f);
        body->SetMaxAngularVelocity(80.0f);
        // At 40 units a second a marble covers about 0.67 in a sixtieth of a second, more than the
        // spacing of two dominoes; checking only end positions could carry it through one.
        body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
        return marble.Get();
    });
}

}  // namespace

void BuildTable(const TableOptions& options) {
    // The chassis first: its guard records the engine's state before anything here is built.
    Obj toy("DominoToy");
    auto* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {tb::Ref<tb::AudioSource>(source)});
    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.0f, 7.6f, -9.0f},
                                                .lookAt = {0.0f, 0.0f, 0.8f},
                                                .fieldOfView = 44.0f,
                                                .top = Color(0.30f, 0.22f, 0.18f),
                                                .bottom = Color(0.18f, 0.13f, 0.11f),
                                                .lightEuler = {55.0f, 35.0f, 0.0f},
                                                .shadowStrength = 0.55f});

    Obj table("Table");
    // Centred at z 6.75. The collider is 1 thick and sits 0.5 below, so its top is at y 0, level
    // with the visible plane and the feet of the dominoes.
    table.At({0.0f, 0.0f, 0.5f * (kTableNear + kTableFar)})
        .Mesh(tb::ProceduralMesh::Plane(2.0f * kTableHalfWidth, kTableFar - kTableNear, 1, 1),
              TableMaterial(4.0f, 4.5f))
        .Box({0.0f, -0.5f, 0.0f}, {2.0f * kTableHalfWidth, 1.0f, kTableFar - kTableNear});
    table->GetComponent<tb::BoxCollider>()->SetSharedMaterial(Surface("Table", 0.5f, 0.2f));
    table->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    // Unseen walls round the table's edge (just outside the view) and a lid above the camera: a
    // marble that misses every domino stays on the table until it is taken home.
    const auto rim = Surface("Rim", 0.3f, 0.3f);
    // Inner faces are flush with the table's edge and the thickness lies outside. The lid starts
    // at y 9, above the camera at 7.6, so shots begin inside the enclosure.
    const float w = kTableHalfWidth, n = kTableNear, f = kTableFar, h = kWallHeight;
    Obj walls("Walls");
    Wall("Wall_Left", walls, {-w - 0.5f, 0.0f, n}, {-w, h, f}, rim);
    Wall("Wall_Right", walls, {w, 0.0f, n}, {w + 0.5f, h, f}, rim);
    Wall("Wall_Near", walls, {-w, 0.0f, n - 0.5f}, {w, h, n}, rim);
    Wall("Wall_Far", walls, {-w, 0.0f, f}, {w, h, f + 0.5f}, rim);
    Wall("Lid", walls, {-w, h, n}, {w, h + 0.5f, f}, rim);

    auto* controller = toy.Add<DominoController>();
    controller->mainCamera = camera;
    controller->audioSource = source;
    controller->audioClip = DominoClick();
    controller->speed = 200.0f;
    auto* pool = toy.Add<toykit::ObjectPool>();
    // Without marbles the pool still exists and is still handed to the controller; only its prefab
    // stays unset.
    if (options.marbles) pool->prefab = MarbleTemplate();
    controller->poolBullet = pool;

    const std::vector<std::shared_ptr<tb::Material>> looks = DominoMaterials();
    const auto ivory = Surface("Domino", 0.45f, 0.05f);
    std::map<std::pair<int, int>, std::shared_ptr<tb::Mesh>> meshes;
    Obj dominoes("Dominoes");
    for (const auto& [at, along, name] : Layout(options)) {
        const std::pair<int, int> pips(tb::Random::Range(0, 7), tb::Random::Range(0, 7));
        // A reference into the map: a new pair of pips inserts an empty pointer, and the next line
        // fills it in place. Dominoes with the same pips in the same order share a mesh.
        std::shared_ptr<tb::Mesh>& mesh = meshes[pips];
        if (!mesh) mesh = DominoMesh(pips.first, pips.second);
        Obj domino(name, dominoes);
        // Raised by half its height to stand on y 0. The heading is measured from +z toward +x: a
        // direction of (0, 1) gives 0 degrees and (1, 0) gives 90, so the domino's forward points
        // down its run.
        domino.At({at.x, 0.5f * kDominoHeight, at.y})
            .Euler({0.0f, std::atan2(along.x, along.y) * tb::Mathf::Rad2Deg, 0.0f})
            .Tag("Item")
            .Mesh(mesh, looks[0])
            .Box({}, {kDominoWidth, kDominoHeight, kDominoThickness});
        // Replaces the single material given above with the full set, for a mesh drawn in several
        // materials.
        domino->GetComponent<tb::MeshRenderer>()->SetSharedMaterials(looks);
        domino->GetComponent<tb::BoxCollider>()->SetSharedMaterial(ivory);
        auto* body = domino.Add<tb::Rigidbody>();
        body->SetMass(kDominoMass);
        body->SetMaxAngularVelocity(30.0f);
        controller->_dominoList.emplace_back(domino.Add<Domino>());
    }
}

void BuildScene(tb::Scene&) {
    BuildTable({});
}

}  // namespace Game_39
