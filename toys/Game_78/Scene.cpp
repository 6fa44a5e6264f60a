/*
 * Builds the toy's whole scene in code: stage and camera, table and block, the screw with its
 * stops, and the controller that moves it. The squeak is made first because both the chassis and
 * the controller are handed it. The screw's meshes hang under one parent object, and the
 * controller gets that parent's transform, so body and cross turn and rise together. The stops are
 * empty objects, there for their heights alone.
 */
#include "toys/Game_78/Scene.h"

#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_78/Game78_ScrewController.h"
#include "toys/Game_78/ScrewModel.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/sound/SoundLayers.h"

namespace Game_78 {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;

constexpr float kLowest = 0.42f;
constexpr float kHighest = 1.9f;

// Metal rubbing round in wood: a high, dry rub with a thin scratch catching on it.
std::shared_ptr<tb::AudioClip> SqueakClip() {
    // Both layers last 2 seconds, so they repeat together when the mix loops.
    const std::array<toykit::SoundLayers::Layer, 2> layers = {{
        {tb::Synth::Rub(
             {.seed = 7801, .pitch = 2.4f, .size = 0.1f, .wetness = 0.0f, .speed = 0.8f, .seconds = 2.0f}),
         0.0f, 1.0f},
        {tb::Synth::Scratch(
             {.seed = 7802, .pitch = 1.8f, .size = 0.2f, .grit = 0.35f, .seconds = 2.0f, .loop = true}),
         0.0f, 0.7f},
    }};
    return toykit::SoundLayers::Mix("screw.squeak", layers, tb::Synth::SoundKind::Loop);
}

void BuildBlock() {
    toykit::WoodStyle table;
    table.name = "screw table";
    table.boards = 4;
    table.light = Color(0.5f, 0.34f, 0.22f);
    table.dark = Color(0.34f, 0.21f, 0.13f);
    auto tableMaterial = toykit::PictureMaterial(toykit::MakeWoodTexture(table), 0.4f);
    // Tiling in x and y, offset in z and w: the wood picture repeats twice each way across the
    // large table.
    tableMaterial->SetVector("_MainTex_ST", tb::Vector4(2.0f, 2.0f, 0.0f, 0.0f));
    Obj("Table").AtWorld({0.0f, -1.4f, 1.0f}).Mesh(tb::ProceduralMesh::Plane(14.0f, 12.0f), tableMaterial);

    toykit::WoodStyle pale;
    pale.name = "screw block";
    pale.light = Color(0.96f, 0.84f, 0.64f);
    pale.dark = Color(0.84f, 0.66f, 0.44f);
    pale.rings = 7.0f;
    pale.seam = 0.0f;
    // 1.4 high and centred at -0.7, the block runs from the table at -1.4 up to 0, where the
    // collar lies. A change to its height needs a new centre too.
    Obj("Block")
        .AtWorld({0.0f, -0.7f, 0.0f})
        .Mesh(tb::ProceduralMesh::RoundedBox({3.0f, 1.4f, 2.2f}, 0.08f, 4),
              toykit::PictureMaterial(toykit::MakeWoodTexture(pale), 0.25f));
    Obj("Collar")
        .AtWorld({0.0f, 0.0f, 0.0f})
        .Mesh(ScrewModel::Collar(), toykit::PlasticMaterial(Color(0.7f, 0.54f, 0.36f), 0.2f));
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 3.2f, -6.6f};
    stage.lookAt = {0.0f, 0.75f, 0.0f};
    stage.fieldOfView = 36.0f;
    stage.top = Color(0.84f, 0.9f, 0.96f);
    stage.bottom = Color(0.62f, 0.7f, 0.8f);
    stage.lightEuler = {48.0f, -32.0f, 0.0f};
    stage.backdropDistance = 10.0f;
    stage.shadowStrength = 0.45f;
    toykit::BuildToyStage(stage);

    Obj toy("Toy");
    tb::AudioSource* squeak =
        toykit::AddSoundSource(*toy.Get(), SqueakClip(), {.loop = true, .volume = 0.8f});
    // The squeak is muted at entry when sound is off, like every loop, and follows the switch.
    toykit::AddToyChassis(*toy.Get(), {squeak});
    BuildBlock();

    Obj screw("Screw");
    // Its z axis up out of the block, the way it turns; the head's top at its origin.
    screw.AtWorld({0.0f, 0.9f, 0.0f}).Euler({-90.0f, 0.0f, 0.0f});
    Obj("Body", screw).Mesh(ScrewModel::Screw(), toykit::PlasticMaterial(Color(0.6f, 0.65f, 0.72f), 0.94f));
    Obj("Cross", screw).Mesh(ScrewModel::Cross(), toykit::PlasticMaterial(Color(0.2f, 0.22f, 0.25f), 0.4f));
    Obj up("StopUp");
    up.AtWorld({0.0f, kHighest, 0.0f});
    Obj down("StopDown");
    down.AtWorld({0.0f, kLowest, 0.0f});

    Game78_ScrewController* controller = toy.Add<Game78_ScrewController>();
    controller->audioSource = squeak;
    controller->_skrewTran = &screw.Get()->GetTransform();
    controller->_pointUp = &up.Get()->GetTransform();
    controller->_pointDown = &down.Get()->GetTransform();
    // Together the two speeds give 360 * 0.005 = 1.8 units of height a second, so the 1.48 between
    // the stops takes about 0.8 seconds of steady sideways swiping.
    controller->speedMove = 0.005f;
    controller->speedRotate = 360.0f;
}

}  // namespace Game_78
