/*
 * Sets up the soap toy: the root with its sound source, the stage and camera, the table, and last
 * the generator, which is handed the parts to build from. The bar and the knife are not placed
 * here; the generator receives meshes, a material function and a knife factory instead. The tick
 * source is made first because both the chassis and the table need it.
 */
#include "toys/TSoapSlasher/Scene.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "toys/TSoapSlasher/SoapArt.h"
#include "toys/TSoapSlasher/SoapGenerator.h"
#include "toys/TSoapSlasher/SoapPieces.h"
#include "toys/TSoapSlasher/SoapTable.h"
#include "toys/TSoapSlasher/SwordController.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace TSoapSlasher {

namespace {

using tb::Color;
using tb::Vector3;

// Side of the square table, shared by the visible plane, its collider and the texture repeat so
// that they stay in step.
constexpr float kTableSize = 14.0f;

// Builds a complete knife under the given parent. It serves as the generator's prefab, so it must
// rely on nothing but its argument.
tb::SceneObject* MakeKnife(tb::Transform* parent) {
    toykit::Obj knife("Knife", parent);
    knife.Mesh(SoapArt::KnifeMesh(), SoapArt::KnifeMaterial());
    // The blade's lower part, which pushes loose blocks about; the blocks still in the bar are
    // cut by the knife's own test.
    knife.Box({0.0f, 0.3f, -0.2f}, {2.0f, 1.6f, 0.25f});
    auto* body = knife.Add<tb::Rigidbody>();
    // Kinematic: the knife goes where it is put and pushes loose bodies, while neither gravity nor
    // their weight moves it.
    body->SetIsKinematic(true);
    // A soft, waxy scrape: the blade shaving soap.
    tb::AudioSource* scrape = toykit::AddSoundSource(*knife.Get(),
                                                     tb::Synth::Scrape({.seed = 621,
                                                                        .pitch = 1.3f,
                                                                        .size = 0.25f,
                                                                        .wetness = 0.65f,
                                                                        .speed = 0.6f,
                                                                        .name = "soap.scrape"}),
                                                     {.loop = true, .volume = 0.0f});
    // The scrape is not in the chassis's list, which is filled before any knife is made, so the
    // knife brings its own follower for the sound setting.
    knife.Add<toykit::SoundSwitchFollower>()->sources = {scrape};
    auto* sword = knife.Add<SwordController>();
    sword->audioSource = scrape;
    // Half sizes, so the sword's blade is 2 by 1 by 0.2: as wide as the collider above, but lower
    // and thinner.
    sword->bladeHalfSize = {1.0f, 0.5f, 0.1f};
    return knife.Get();
}

void BuildTable(tb::AudioSource* tickSource) {
    toykit::Obj table("Table");
    auto tiles = toykit::PictureMaterial(SoapArt::TileTexture(), 0.55f);
    // A tile about six blocks across, four to the texture.
    const float repeat = kTableSize / 2.4f;
    // The texture repeats every 2.4 units, about 5.8 times along each side of the table.
    tiles->SetVector("_MainTex_ST", {repeat, repeat, 0.0f, 0.0f});
    table.Mesh(tb::ProceduralMesh::Plane(kTableSize, kTableSize, 1, 1), tiles);
    // Centred 0.25 below the plane and 0.5 thick, so its top lies at y = 0, level with the visible
    // table.
    table.Box({0.0f, -0.25f, 0.0f}, {kTableSize, 0.5f, kTableSize});
    if (auto* renderer = table->GetComponent<tb::MeshRenderer>()) renderer->SetCastShadows(false);
    auto* landing = table.Add<SoapTable>();
    // The source belongs to the root and is the one listed with the chassis; the table only
    // borrows it.
    landing->source = tickSource;
    landing->tick = tb::Synth::Knock(
        {.seed = 622, .pitch = 2.4f, .hardness = 0.25f, .seconds = 0.12f, .name = "soap.tick"});
}

}  // namespace

void BuildScene(tb::Scene&) {
    BuildSoap({});
}

// Builds the scene with chosen options, for callers that want a given bar size or rainbow chance;
// BuildScene passes the defaults.
void BuildSoap(const SoapOptions& options) {
    tb::SceneObject* root = tb::SceneObject::Create("SoapGenerator");
    tb::AudioSource* tickSource = toykit::AddSoundSource(*root);
    toykit::AddToyChassis(*root, {tickSource});

    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 3.0f, -0.54f};
    stage.lookAt = {0.0f, 0.0f, 0.0f};
    stage.fieldOfView = 60.0f;
    stage.top = Color(0.95f, 0.94f, 0.92f);
    stage.bottom = Color(0.88f, 0.87f, 0.86f);
    stage.lightEuler = {48.0f, -38.0f, 0.0f};
    stage.shadowStrength = 0.6f;
    // The returned camera is kept because its pose is replaced below; the field of view and the
    // light set here stay.
    tb::Camera* camera = toykit::BuildToyStage(stage);
    // The placement rectangle is measured looking straight down, so that it lies flat on the
    // table; the generator then sets the camera at its slant.
    camera->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    // A pitch of 90 degrees looks straight down from a height of 3. This must come before the
    // generator is added, which relies on that view for its measuring.
    camera->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    camera->SetNearClipPlane(0.1f);
    BuildTable(tickSource);

    // Added once the camera and the table are ready. Its fields are filled only after AddComponent
    // returns, so code that runs inside that call would still see them unset.
    auto* generator = root->AddComponent<SoapGenerator>();
    // Passes the building function, not a finished knife, so the parent is given when a knife is
    // made.
    generator->knife = tb::Prefab(MakeKnife);
    generator->cube.mesh = PieceMesh(PieceKind::Cube);
    generator->edge.mesh = PieceMesh(PieceKind::Edge);
    generator->corner.mesh = PieceMesh(PieceKind::Corner);
    generator->makeMaterial = SoapArt::SoapMaterial;
    // The options go through unchanged; this function neither checks nor limits them.
    generator->fixedX = options.numX;
    generator->fixedZ = options.numZ;
    generator->rainbowChance = options.rainbowChance;
    // Soft rainbow soap, red to violet across the columns.
    generator->rainbowColors = {{0.96f, 0.55f, 0.58f}, {0.98f, 0.72f, 0.46f}, {0.97f, 0.88f, 0.50f},
                                {0.60f, 0.86f, 0.60f}, {0.52f, 0.72f, 0.96f}, {0.74f, 0.60f, 0.94f}};
}

}  // namespace TSoapSlasher
