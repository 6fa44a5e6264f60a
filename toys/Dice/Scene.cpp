#include "toys/Dice/Scene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/Dice/Dice.h"
#include "toys/Dice/FadeDetector.h"
#include "toys/kit/GlobalStateGuard.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/mesh/DiceMesh.h"
#include "toys/kit/ui/ToyUi.h"

namespace Dice {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

// The felt inside the rails, for phones and for squarer tablets (which see less of the height).
struct Bounds {
    float halfX, nearZ, farZ;
};
constexpr Bounds kPhoneTray{2.1f, -2.55f, 3.45f};
constexpr Bounds kTabletTray{2.1f, -2.0f, 3.2f};
constexpr float kRail = 0.34f;       // thickness of a wooden rail
constexpr float kRailHeight = 0.5f;  // above the felt
constexpr float kWallHeight = 4.5f;  // of the invisible walls, up to the lid

std::shared_ptr<tb::PhysicMaterial> Surface(const std::string& name, float friction, float bounce) {
    auto m = std::make_shared<tb::PhysicMaterial>();
    m->name = name;
    m->staticFriction = friction;
    m->dynamicFriction = friction * 0.85f;
    m->bounciness = bounce;
    return m;
}

// Short knocks of ivory on felt over wood, one of four drawn at each contact.
std::vector<std::shared_ptr<tb::AudioClip>> Clicks() {
    std::vector<std::shared_ptr<tb::AudioClip>> clips;
    for (uint32_t k = 0; k < 4; ++k) {
        clips.push_back(tb::Synth::Knock({.seed = 31 + k,
                                          .pitch = 1.55f + 0.17f * static_cast<float>(k),
                                          .hardness = 0.55f,
                                          .seconds = 0.09f,
                                          .name = "dice click " + std::to_string(k + 1)}));
    }
    return clips;
}

// Four rails round `b`, each carrying its invisible wall: the rail is what the eye sees, the wall
// (named "Wall_…") what the dice bounce off.
tb::SceneObject* BuildWalls(const std::string& name, tb::Transform* parent, Bounds b,
                            const std::shared_ptr<tb::Material>& walnut,
                            const std::shared_ptr<tb::Material>& felt,
                            const std::shared_ptr<tb::PhysicMaterial>& surface) {
    Obj set(name, parent);
    const float midZ = 0.5f * (b.nearZ + b.farZ), halfZ = 0.5f * (b.farZ - b.nearZ);
    // The tray's base, a walnut slab under the felt, and the felt the dice land on, as big as
    // these rails hold.
    Obj("Base", set)
        .At({0.0f, -0.17f, midZ})
        .Mesh(
            Mesh::RoundedBox({2.0f * (b.halfX + kRail) + 0.1f, 0.3f, 2.0f * (halfZ + kRail) + 0.1f}, 0.1f, 4),
            walnut);
    Obj("Cloth", set).At({0.0f, 0.0f, midZ}).Mesh(Mesh::Plane(2.0f * b.halfX, 2.0f * halfZ), felt);
    struct Side {
        const char* name;
        Vector3 at;
        Vector3 rail;
        Vector3 outward;
    };
    const float longRail = 2.0f * halfZ + 2.0f * kRail, shortRail = 2.0f * b.halfX;
    const std::array<Side, 4> sides = {{
        {"Wall_Left", {-b.halfX - 0.5f * kRail, 0, midZ}, {kRail, kRailHeight, longRail}, {-1, 0, 0}},
        {"Wall_Right", {b.halfX + 0.5f * kRail, 0, midZ}, {kRail, kRailHeight, longRail}, {1, 0, 0}},
        {"Wall_Near", {0, 0, b.nearZ - 0.5f * kRail}, {shortRail, kRailHeight, kRail}, {0, 0, -1}},
        {"Wall_Far", {0, 0, b.farZ + 0.5f * kRail}, {shortRail, kRailHeight, kRail}, {0, 0, 1}},
    }};
    for (const Side& s : sides) {
        // The wall's inner face is the rail's; it goes a metre out, under the felt and far up, so
        // nothing passes.
        const bool across = s.outward.x != 0.0f;
        const Vector3 size(across ? 1.0f : s.rail.x + 2.0f, kWallHeight, across ? s.rail.z + 2.0f : 1.0f);
        const Vector3 centre =
            s.outward * (0.5f - 0.5f * kRail) + Vector3(0, 0.5f * kWallHeight - 0.5f * kRailHeight - 0.5f, 0);
        Obj wall(s.name, set);
        wall.At(s.at + Vector3(0, 0.5f * kRailHeight, 0))
            .Mesh(Mesh::RoundedBox(s.rail, 0.08f, 4), walnut)
            .Box(centre, size);
        wall->GetComponent<tb::BoxCollider>()->SetSharedMaterial(surface);
    }
    set->SetActive(false);
    return set;
}

Dice* BuildDie(const std::string& name, tb::Transform* parent, Vector3 at,
               const std::shared_ptr<tb::Mesh>& mesh, const std::shared_ptr<tb::Material>& ivory,
               const std::shared_ptr<tb::PhysicMaterial>& surface,
               const std::vector<std::shared_ptr<tb::AudioClip>>& clicks) {
    Obj die(name, parent);
    die.At(at).Layer(kDiceLayer).Mesh(mesh, ivory).Box(Vector3::zero(), Vector3::one() * kDieSize);
    die->GetComponent<tb::BoxCollider>()->SetSharedMaterial(surface);
    // The body first, so the face colliders made below join its shape instead of standing still.
    die.Body(2.5f).Sound(clicks.front(), {.volume = 0.8f});
    // A face collider is a thin slab just inside its face, so the die's shape stays the cube and
    // a ray up from the middle meets the face that looks up (edge to edge, even on a die cocked
    // against a wall).
    for (const toykit::DieFace& face : toykit::kDieFaces) {
        const Vector3 n = face.normal;
        const Vector3 across = Vector3::one() - Vector3(std::fabs(n.x), std::fabs(n.y), std::fabs(n.z));
        const Vector3 size = across * kDieSize + (Vector3::one() - across) * (0.06f * kDieSize);
        Obj(std::to_string(face.value), die)
            .At(n * (0.46f * kDieSize))
            .Layer(kFaceLayer)
            .Box(Vector3::zero(), size);
    }
    auto* body = die->GetComponent<tb::Rigidbody>();
    body->SetDrag(0.5f);
    body->SetAngularDrag(1.5f);
    body->SetMaxAngularVelocity(20.0f);
    body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
    auto* d = die.Add<Dice>();
    d->maxRandomForceValue = 45.0f;
    d->startRollingForce = 350.0f;
    d->rollSoundArray = clicks;
    return d;
}

void BuildTable() {
    toykit::WoodStyle wood;
    wood.name = "dice desk";
    wood.light = Color(0.62f, 0.47f, 0.34f);
    wood.dark = Color(0.45f, 0.32f, 0.22f);
    wood.boards = 4;
    wood.seed = 61;
    auto desk = toykit::PictureMaterial(toykit::MakeWoodTexture(wood), 0.35f);
    desk->SetVector("_MainTex_ST", tb::Vector4(3.0f, 3.0f, 0.0f, 0.0f));
    Obj("Desk").AtWorld({0.0f, -0.32f, 0.0f}).Mesh(Mesh::Plane(30.0f, 30.0f), desk);
}

tb::Button* CountButton(const std::string& name, tb::Transform* row, float x, const std::string& text) {
    return toykit::ToyUi::TextButton(name, row, {x, 0.0f}, {290.0f, 120.0f}, Color(0.96f, 0.93f, 0.86f), text,
                                     52.0f, Color(0.30f, 0.19f, 0.11f));
}

}  // namespace

void BuildScene(tb::Scene&) {
    Obj toy("DiceTray");
    // No banner on the tray: the chassis without its start-up.
    toy.Add<toykit::GlobalStateGuard>();
    auto* follower = toy.Add<toykit::SoundSwitchFollower>();

    toykit::BuildToyStage({.cameraPosition = {0.0f, 17.2f, -2.6f},
                           .lookAt = {0.0f, 0.0f, 0.23f},
                           .fieldOfView = 38.0f,
                           .top = Color(0.30f, 0.22f, 0.16f),
                           .bottom = Color(0.22f, 0.15f, 0.10f),
                           .lightEuler = {62.0f, 20.0f, 0.0f},
                           .backdropDistance = 30.0f,
                           .shadowStrength = 0.55f});
    BuildTable();

    toykit::WoodStyle walnutWood;
    walnutWood.name = "walnut";
    walnutWood.light = Color(0.46f, 0.29f, 0.18f);
    walnutWood.dark = Color(0.28f, 0.16f, 0.09f);
    walnutWood.rings = 7.0f;
    walnutWood.seed = 62;
    auto walnut = toykit::PictureMaterial(toykit::MakeWoodTexture(walnutWood), 0.55f);
    auto felt = toykit::PictureMaterial(
        toykit::MakeFeltTexture({.name = "dice felt", .color = Color(0.10f, 0.42f, 0.24f), .seed = 63}),
        0.05f);
    felt->SetVector("_MainTex_ST", tb::Vector4(3.0f, 4.0f, 0.0f, 0.0f));

    Obj tray("Tray");
    // The floor the dice land on (each set of rails lays its own cloth on it).
    Obj floor("Felt", tray);
    floor.At({0.0f, 0.0f, 0.45f}).Box({0.0f, -0.5f, 0.0f}, {12.0f, 1.0f, 14.0f});
    floor->GetComponent<tb::BoxCollider>()->SetSharedMaterial(Surface("felt", 0.8f, 0.1f));

    const auto wallSurface = Surface("dice wall", 0.3f, 0.35f);
    tb::SceneObject* phoneWalls =
        BuildWalls("MobileWalls", &tray.Transform(), kPhoneTray, walnut, felt, wallSurface);
    tb::SceneObject* tabletWalls =
        BuildWalls("TabletWalls", &tray.Transform(), kTabletTray, walnut, felt, wallSurface);

    // An invisible lid on the walls: the walls' kicks add up when a die meets a wall again and
    // again as it tumbles along it, and without the lid such a die could climb over them.
    Obj("Lid", tray)
        .At({0.0f, kWallHeight - 0.5f * kRailHeight - 0.5f, 0.45f})
        .Box({0.0f, 0.5f, 0.0f}, {12.0f, 1.0f, 14.0f});

    // The detector's volume: the whole felt up to where the walls end.
    tray.Box({0.0f, 0.5f * kWallHeight, 0.45f}, {2.0f * kPhoneTray.halfX, kWallHeight, 6.0f}).Trigger();

    const auto clicks = Clicks();
    const auto mesh = toykit::DiceMesh(kDieSize);
    auto ivory = tb::Material::Create("Standard");
    ivory->SetFloat("_Glossiness", 0.72f);
    ivory->SetFloat("_Specular", 0.45f);
    ivory->SetColor("_RimColor", Color(1, 1, 1, 0.12f));
    const auto dieSurface = Surface("die", 0.45f, 0.2f);
    Obj diceRoot("Dice");
    const std::array<Vector3, 3> spots = {{{-0.95f, 0.9f, -0.2f}, {0.9f, 0.9f, 0.6f}, {-0.1f, 0.9f, 1.6f}}};
    std::vector<tb::Ref<Dice>> dice;
    std::vector<tb::Ref<tb::AudioSource>> sources;
    for (size_t k = 0; k < spots.size(); ++k) {
        Dice* die = BuildDie("Die_" + std::to_string(k + 1), &diceRoot.Transform(), spots[k], mesh, ivory,
                             dieSurface, clicks);
        dice.emplace_back(die);
        sources.emplace_back(die->Owner().GetComponent<tb::AudioSource>());
    }
    follower->sources = std::move(sources);

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::Transform* ui = &canvas->GetTransform();
    const Color cream(0.98f, 0.94f, 0.84f);
    toykit::ToyUi::Label("Caption", ui, {0.0f, 790.0f}, {500.0f, 70.0f}, "Total", 48.0f,
                         cream.WithAlpha(0.75f), false);
    tb::Text* score = toykit::ToyUi::Label("Score", ui, {0.0f, 700.0f}, {400.0f, 130.0f}, "0", 110.0f, cream);
    tb::Button* roll = toykit::ToyUi::TextButton("Roll", ui, {0.0f, -640.0f}, {440.0f, 150.0f},
                                                 Color(0.85f, 0.22f, 0.24f), "Roll", 76.0f);
    tb::RectTransform* row =
        toykit::ToyUi::Rect("Count", ui, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -820.0f}, {960.0f, 130.0f});

    auto* detector = tray.Add<FadeDetector>();
    detector->collisionMask = 1 << kFaceLayer;
    detector->dice = std::move(dice);
    detector->mobileCol = phoneWalls;
    detector->ipadCol = tabletWalls;
    detector->btnRoll = &roll->Owner();
    detector->ScoreText = score;

    toykit::ToyUi::OnClick(roll, detector, &FadeDetector::ShakeDevice);
    // The count is chosen once a visit: the dice taken away do not come back, so the row goes.
    const tb::Ref<tb::SceneObject> rowObject(&row->Owner());
    const auto choose = [rowObject](int number) {
        return [rowObject, number](FadeDetector& d) {
            d.selecNumberDice(number);
            if (tb::SceneObject* r = rowObject.Get()) r->SetActive(false);
        };
    };
    toykit::ToyUi::OnClick(CountButton("One", row, -310.0f, "1 die"), detector, choose(2));
    toykit::ToyUi::OnClick(CountButton("Two", row, 0.0f, "2 dice"), detector, choose(1));
    toykit::ToyUi::OnClick(CountButton("Three", row, 310.0f, "3 dice"), detector, choose(0));
}

}  // namespace Dice
