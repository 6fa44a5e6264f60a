/*
 * Builds the whole toy in code: camera, light and table, then the two dice, the HUD and the rules'
 * controller. The helpers each return the piece they made, and BuildScene joins them by filling
 * the controller's public fields. Nothing here starts a game; that waits for the HUD to call the
 * controller's OnPlay.
 */
#include "toys/Game_PopItDice/Scene.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "toys/Game_PopItDice/BoardCatalogue.h"
#include "toys/Game_PopItDice/BoardTemplate.h"
#include "toys/Game_PopItDice/Dice.h"
#include "toys/Game_PopItDice/DiceController.h"
#include "toys/Game_PopItDice/DuelSounds.h"
#include "toys/Game_PopItDice/HudLayout.h"
#include "toys/Game_PopItDice/PopItChessHud.h"
#include "toys/Game_PopItDice/PopItDiceController.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/DiceMesh.h"

namespace Game_PopItDice {

namespace {

using tb::Color;
using tb::Vector3;

// The edge length shared by the mesh, the box collider and the face markers; using one constant
// keeps what is seen, what collides and what is read in step.
constexpr float kDiceSize = 0.27f;
// The dice wait over each end of the board, in front of their player, and are thrown from there.
// The camera looks from player 1's end, so the far end is foreshortened under player 2's card: a
// point mirroring player 1's would hide player 2's dice behind it. Player 2's sits nearer the
// middle, on the board's far rim as seen, clear of the card on 16:9 and taller screens.
const Vector3 kPointPlayer1(0.0f, 1.1f, -2.42f);
const Vector3 kPointPlayer2(0.0f, 0.9f, 1.7f);
const Vector3 kDiceSpread(0.24f, 0.0f, 0.0f);
// The table lies well below the board, so the board floats over its own soft shadow.
constexpr float kTableY = -1.1f;

tb::Camera* BuildStage() {
    tb::SceneObject* o = tb::SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->GetTransform().SetPosition({0.0f, 11.9f, -4.2f});
    // The camera looks down at roughly 70 degrees from about 12.6 units away, measured to this
    // point.
    o->GetTransform().LookAt({0.0f, 0.0f, 0.02f});
    auto* camera = o->AddComponent<tb::Camera>();
    camera->SetFieldOfView(37.0f);
    camera->SetKeepWidthBelowAspect(toykit::kToyDesignAspect);
    camera->SetNearClipPlane(2.0f);
    // The table's far corners are about 29 units from the camera, so 40 keeps the whole plane in
    // view.
    camera->SetFarClipPlane(40.0f);
    camera->SetBackgroundColor(Color(0.96f, 0.86f, 0.90f));

    tb::RenderSettings::ambient = Color(0.70f, 0.68f, 0.80f);
    tb::RenderSettings::groundAmbient = Color(0.50f, 0.44f, 0.50f);
    tb::RenderSettings::fog = false;
    tb::SceneObject* sun = tb::SceneObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({62.0f, -28.0f, 0.0f});
    auto* light = sun->AddComponent<tb::Light>();
    light->SetColor(Color(1.0f, 0.96f, 0.90f));
    light->SetIntensity(0.9f);
    light->SetShadows(true);
    light->SetShadowStrength(0.7f);

    // The table: a soft gradient from lavender far away to peach near the player.
    auto mesh = tb::ProceduralMesh::Plane(30.0f, 30.0f, 1, 12);
    // One colour per vertex, in the order Vertices() gives them, as SetColors has to match them
    // up.
    std::vector<Color> colors;
    for (const Vector3& v : mesh->Vertices()) {
        // In the mesh's own space z = -7 gives 0 (peach), z = 0 gives 0.5 and z = 7 gives 1
        // (lavender); beyond that the colour stays flat. The table stands at z = 2, so in the
        // world the blend runs from -5 to 9.
        const float t = tb::Mathf::Clamp01(v.z / 14.0f + 0.5f);
        colors.push_back(Color::Lerp(Color(1.00f, 0.78f, 0.74f), Color(0.70f, 0.68f, 1.00f), t));
    }
    mesh->SetColors(std::move(colors));
    tb::SceneObject* table = tb::SceneObject::Create("Table");
    table->GetTransform().SetPosition({0.0f, kTableY, 2.0f});
    table->AddComponent<tb::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = tb::Material::Create("Standard");
    material->SetFloat("_Glossiness", 0.1f);
    material->SetFloat("_Specular", 0.05f);
    material->SetColor("_RimColor", Color(1, 1, 1, 0.0f));
    table->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return camera;
}

// Makes one die, hidden and at rest. Mesh, material and surface are shared between the dice, so
// changing one of them at run time changes both.
Dice* BuildDie(const std::string& name, tb::Transform* parent, const std::shared_ptr<tb::Mesh>& mesh,
               const std::shared_ptr<tb::Material>& material,
               const std::shared_ptr<tb::PhysicMaterial>& surface) {
    tb::SceneObject* o = tb::SceneObject::Create(name, parent);
    o->AddComponent<tb::MeshFilter>()->SetSharedMesh(mesh);
    o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(material);
    auto* box = o->AddComponent<tb::BoxCollider>();
    box->SetSize(Vector3::one() * kDiceSize);
    box->SetSharedMaterial(surface);
    auto* body = o->AddComponent<tb::Rigidbody>();
    body->SetMass(0.06f);
    body->SetDrag(0.05f);
    body->SetAngularDrag(0.6f);
    body->SetMaxAngularVelocity(40.0f);
    // Kinematic from the start, so gravity and collisions leave the die where it is put until this
    // is switched off for a throw.
    body->SetIsKinematic(true);
    // With discrete checks a small, fast body can pass through a thin collider between two physics
    // steps; continuous detection prevents that.
    body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
    for (const toykit::DieFace& face : toykit::kDieFaces) {
        // An empty child at the centre of each face, named after the face's value. It sits 0.135
        // from the die's centre, so the marker highest in the world belongs to the face on top.
        tb::SceneObject* marker = tb::SceneObject::Create(std::to_string(face.value), &o->GetTransform());
        marker->GetTransform().SetLocalPosition(face.normal * (0.5f * kDiceSize));
    }
    auto* die = o->AddComponent<Dice>();
    die->TimeCheckRoleComplete = 0.6f;
    // This comes to -0.9. The table has no collider and would not stop a die that leaves the
    // board; one lying flat at this height has its underside at -1.035, still just above the table
    // at -1.1.
    die->FallLimitY = kTableY + 0.2f;
    o->SetActive(false);
    return die;
}

DiceController* BuildDice() {
    tb::SceneObject* root = tb::SceneObject::Create("Dice");
    auto* controller = root->AddComponent<DiceController>();
    controller->m_range_Pos = kDiceSpread;
    controller->m_SpeedDice = 1.55f;
    const auto mesh = toykit::DiceMesh(kDiceSize);
    auto material = tb::Material::Create("Standard");
    material->SetFloat("_Glossiness", 0.7f);
    material->SetFloat("_Specular", 0.45f);
    material->SetColor("_RimColor", Color(1, 1, 1, 0.12f));
    auto surface = std::make_shared<tb::PhysicMaterial>();
    surface->name = "Dice";
    surface->dynamicFriction = 0.45f;
    surface->staticFriction = 0.6f;
    surface->bounciness = 0.3f;
    controller->_dice_1 = BuildDie("Dice_1", &root->GetTransform(), mesh, material, surface);
    controller->_dice_2 = BuildDie("Dice_2", &root->GetTransform(), mesh, material, surface);
    return controller;
}

}  // namespace

void BuildScene(tb::Scene&) {
    // The boards are registered before the HUD is built, so the catalogue is filled by the time
    // the HUD loads it.
    RegisterBoardData();
    tb::Camera* camera = BuildStage();

    tb::SceneObject* root = tb::SceneObject::Create("PopItDice");
    auto* source = toykit::AddSoundSource(*root);
    toykit::AddToyChassis(*root, {source});
    auto* rules = root->AddComponent<PopItDiceController>();
    tb::SceneObject* one = tb::SceneObject::Create("PointPlayer1", &root->GetTransform());
    one->GetTransform().SetPosition(kPointPlayer1);
    tb::SceneObject* two = tb::SceneObject::Create("PointPlayer2", &root->GetTransform());
    two->GetTransform().SetPosition(kPointPlayer2);
    tb::SceneObject* upLook = tb::SceneObject::Create("UpLook", &root->GetTransform());
    // Only a starting place, 6 above the origin; each OnPlay moves it above the middle of the
    // board in use.
    upLook->GetTransform().SetPosition(Vector3::up() * PopItDiceController::kUpLookHeight);

    // The fields are filled after AddComponent, when the controller's Awake may already have run.
    // Awake therefore must not read them; Start is the first to do so.
    rules->_diceController = BuildDice();
    rules->_popItChessHud = BuildHud();
    rules->_point_player1 = &one->GetTransform();
    rules->_point_player2 = &two->GetTransform();
    rules->m_TimeShowArrow = 0.3f;
    // The component's default of 10 would fall short of the board, since the camera is over 12
    // units away.
    rules->_range_Raycast = 30.0f;
    // A mask with one bit per layer, not a layer index: layer 8, say, would be 256. Picking rays
    // then meet bubbles only and pass through dice lying over them.
    rules->_layerCheck = 1 << kBubbleLayer;
    rules->_mainCamera = camera;
    rules->_audioSource = source;
    rules->_audioPop = DuelSounds::Pops();
    rules->_audioWin = DuelSounds::Win();
    rules->_audioLose = DuelSounds::Lose();
    rules->_audioDice = DuelSounds::DiceRoll();
    rules->_UpLook = &upLook->GetTransform();
}

}  // namespace Game_PopItDice
