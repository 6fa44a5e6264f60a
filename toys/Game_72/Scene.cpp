/*
 * Builds the zipper's scene from code: camera and light, the jacket behind, the two tapes with
 * their stops, the pull with its tab, and the synthesised sounds. `BuildScene` makes the parts
 * first and hands them to the controller last, since the controller holds references to the pull,
 * tab, tapes, camera and audio source. Depths are set from `ZipModel::kBehind`, with larger z
 * farther from the camera.
 */
#include "toys/Game_72/Scene.h"

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "toys/Game_72/Game72_ZipController.h"
#include "toys/Game_72/LineCuver.h"
#include "toys/Game_72/ZipModel.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace Game_72 {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;

// Used both as the pull's layer and, shifted into a mask, as the layer the controller's press
// looks for; the two must stay in step.
constexpr int kZipLayer = 8;
// The pull at rest, a little below the middle, its origin at the foot of the slider.
constexpr Vector3 kPullAt{0.0f, 0.6f, 0.0f};

std::shared_ptr<tb::Material> Brass() {
    return toykit::PlasticMaterial(Color(0.86f, 0.66f, 0.3f), 0.9f);
}
// The pull a shade older than the teeth, and its tab polished by fingers.
std::shared_ptr<tb::Material> OldBrass() {
    return toykit::PlasticMaterial(Color(0.7f, 0.52f, 0.24f), 0.85f);
}
std::shared_ptr<tb::Material> BrightBrass() {
    return toykit::PlasticMaterial(Color(0.98f, 0.8f, 0.42f), 0.95f);
}

// A panel of the jacket beside the zip, with a row of stitches down its edge.
void Panel(float side) {
    auto canvas = toykit::PictureMaterial(ZipModel::Twill(Color(0.8f, 0.62f, 0.4f)), 0.15f);
    // Repeats the twill 3 times across the panel and 6 times along it.
    canvas->SetVector("_MainTex_ST", tb::Vector4(3.0f, 6.0f, 0.0f, 0.0f));
    // Centred 1.5 out and 2 wide, a panel starts 0.5 from the middle, so it overlaps the edge of
    // the 1.4 wide lining, which sits 0.04 deeper.
    Obj("Panel")
        .AtWorld({side * 1.5f, 1.3f, ZipModel::kBehind + 0.04f})
        .Euler({-90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(2.0f, 8.5f), canvas);
    std::vector<tb::MeshPart> stitches;
    const auto stitch = tb::ProceduralMesh::RoundedBox({0.025f, 0.09f, 0.01f}, 0.01f, 1);
    // Stitches 0.17 apart run from −2.5 up to 5.15, and are merged so that a whole row is one
    // mesh.
    for (int i = 0; i < 46; ++i)
        stitches.push_back({stitch, tb::Matrix4x4::TRS({0.0f, 0.17f * static_cast<float>(i), 0.0f},
                                                       tb::Quaternion::identity(), Vector3::one())});
    Obj("Stitches")
        .AtWorld({side * 0.72f, -2.5f, ZipModel::kBehind + 0.02f})
        .Mesh(tb::MergeMeshes(stitches, "Zip/Stitches"),
              toykit::PlasticMaterial(Color(0.98f, 0.85f, 0.5f), 0.2f));
}

std::vector<std::shared_ptr<tb::AudioClip>> Ticks() {
    std::vector<std::shared_ptr<tb::AudioClip>> ticks;
    // Three variants with pitches 0.92, 1.0 and 1.08, so repeated ticks need not sound alike. The
    // tests find them by the "zip.tick" prefix.
    for (int i = 0; i < 3; ++i)
        ticks.push_back(tb::Synth::ZipTick({.seed = 7201u + static_cast<uint32_t>(i),
                                            .pitch = 0.92f + 0.08f * static_cast<float>(i),
                                            .name = "zip.tick." + std::to_string(i)}));
    return ticks;
}

LineCuver* BuildTape(Obj& zip, const char* name, int side) {
    Obj tape(name, zip);
    // Its opening along local z, which is world up; its face toward the camera.
    tape.At({0.0f, 0.0f, 0.0f}).Euler({-90.0f, 0.0f, 0.0f});
    auto denim = toykit::PictureMaterial(ZipModel::Twill(Color(0.2f, 0.32f, 0.56f)), 0.2f);
    tape.Mesh(ZipModel::Tape(side), denim);
    // Order matters: the tape's mesh puts its fabric in submesh 0 and its teeth in submesh 1.
    tape.Get()->GetComponent<tb::MeshRenderer>()->SetSharedMaterials({denim, Brass()});
    // Added after the mesh, because `Awake` takes the rest shape from it and a tape without one
    // never bends. The fields below can follow, as only `Bend` uses them.
    LineCuver* curve = tape.Add<LineCuver>();
    curve->Direction = side;
    // Each tape moves 0.34 its own way, so the inner edges stand 0.68 apart above the pull.
    curve->rangePosX = 0.34f;
    // The opening starts under the slider's top, so the step of the tape is hidden in it.
    curve->distanceUp = 0.24f;
    return curve;
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    // Standing back by exactly the drag's depth puts that depth on the plane z = 0, where the
    // pull's origin is.
    stage.cameraPosition = {0.0f, 1.3f, -Game72_ZipController::kDragDepth};
    stage.lookAt = {0.0f, 1.3f, 0.0f};
    stage.fieldOfView = 50.0f;
    stage.lightEuler = {35.0f, 25.0f, 0.0f};
    stage.shadowStrength = 0.4f;
    tb::Camera* camera = toykit::BuildToyStage(stage);

    Obj toy("Toy");
    tb::AudioSource* sound = toykit::AddSoundSource(*toy.Get());
    toykit::AddToyChassis(*toy.Get(), {sound});

    Panel(-1.0f);
    Panel(1.0f);
    Obj("Lining")
        .AtWorld({0.0f, 1.3f, ZipModel::kBehind + 0.08f})
        .Euler({-90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(1.4f, 8.5f),
              toykit::PictureMaterial(ZipModel::Twill(Color(0.72f, 0.16f, 0.18f)), 0.1f));

    Obj zip("Zip");
    // With its foot at height 0, a tape's local z equals world height.
    zip.AtWorld({0.0f, 0.0f, ZipModel::kBehind});
    LineCuver* left = BuildTape(zip, "TapeLeft", -1);
    LineCuver* right = BuildTape(zip, "TapeRight", 1);
    // Turned like the tapes, since the stops are modelled along the same z.
    Obj("Stops", zip).Euler({-90.0f, 0.0f, 0.0f}).Mesh(ZipModel::Stops(), Brass());

    Obj pull("Pull");
    pull.AtWorld(kPullAt).Layer(kZipLayer).Mesh(ZipModel::Slider(), OldBrass());
    // Big enough to catch a finger on the slider or on the tab hanging from it.
    pull.Box({0.0f, 0.1f, ZipModel::kBehind}, {0.8f, 0.9f, 0.5f});
    // A child of the pull, so it rides along while the controller turns it on its own.
    Obj tab("Tab", pull);
    tab.At({0.0f, 0.4f, ZipModel::kBehind - 0.2f}).Mesh(ZipModel::Tab(), BrightBrass());
    // The tab's length runs along its local z, so looking down makes it hang. The up hint is
    // toward the camera because world up would be parallel to that direction.
    tab.Get()->GetTransform().LookAt(tab.Get()->GetTransform().Position() + Vector3(0.0f, -1.0f, 0.0f),
                                     {0.0f, 0.0f, -1.0f});

    Game72_ZipController* controller = toy.Add<Game72_ZipController>();
    controller->_tranControl = &pull.Get()->GetTransform();
    controller->_tranDrag = &tab.Get()->GetTransform();
    controller->_leftCurve = left;
    controller->_rightCurve = right;
    controller->rangeToVibarator = 0.1f;
    controller->_rangeCheck = 40.0f;
    // 1 << 8, a mask with only the pull's layer in it.
    controller->_layerCheck = 1 << kZipLayer;
    controller->_mainCamera = camera;
    controller->_timePlayNextSound = 0.05f;
    // A tick needs 0.1 of travel, so steps from there to about 0.25 sound and longer ones are
    // silent.
    controller->maxSpeedPlayAudio = 0.25f;
    controller->maxSpeedPlayAudioHigh = 1.0f;
    controller->audioSource = sound;
    controller->audioClips = Ticks();
    controller->audioChangeHighSpeed =
        tb::Synth::ZipWhizz({.seed = 7210, .seconds = 0.45f, .name = "zip.whizz"});
}

}  // namespace Game_72
