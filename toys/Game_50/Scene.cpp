/*
 * Assembles the whole toy in code: the stage and table first, then the crocodile's fixed lower
 * half, its five teeth, and the upper jaw hung from a hinge. The controller is added before the
 * teeth so that each tooth can be appended to its list as it is made. Its remaining fields are
 * filled at the end, once the camera, the sounds and the jaw they refer to exist.
 */
#include "toys/Game_50/Scene.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_50/CrocodileController.h"
#include "toys/Game_50/CrocodileModel.h"
#include "toys/Game_50/Tooth.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/sound/SoundLayers.h"

namespace Game_50 {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;

// Teeth have a layer to themselves so that the controller's layerCheck mask can pick them out from
// the rest of the scene.
constexpr int kTeethLayer = 8;
// The scripted player, the tests and the tour also count on five teeth, so a change here has to be
// carried over to them.
constexpr int kTeeth = 5;
// The upper jaw's world turn open, and shut on the teeth.
constexpr Vector3 kOpen{32.0f, 0.0f, 0.0f};
// A positive pitch lifts the -Z end, where the snout is. Its tip lies about 7.5 from the hinge, so
// it rises about 4.0 at 32 degrees and 0.5 at 4.
constexpr Vector3 kShut{4.0f, 0.0f, 0.0f};

// A tooth pushed into its spring: a soft plastic tick with a little body.
std::shared_ptr<tb::AudioClip> ToothClick() {
    // Two layers sounding together, the knock at 0.4 of the click's level. The fixed seeds keep
    // the sound the same on every run.
    const std::array<toykit::SoundLayers::Layer, 2> layers = {{
        {tb::Synth::SoftClick({.seed = 5001, .pitch = 0.85f, .seconds = 0.05f}), 0.0f, 1.0f},
        {tb::Synth::Knock({.seed = 5002, .pitch = 3.2f, .hardness = 0.3f, .seconds = 0.08f}), 0.0f, 0.4f},
    }};
    return toykit::SoundLayers::Mix("croc.tooth", layers);
}

void BuildTable() {
    toykit::WoodStyle wood;
    wood.name = "croc table";
    wood.boards = 4;
    wood.rings = 6.0f;
    wood.light = Color(0.90f, 0.74f, 0.54f);
    wood.dark = Color(0.72f, 0.54f, 0.36f);
    auto table = toykit::PictureMaterial(toykit::MakeWoodTexture(wood), 0.35f);
    table->SetVector("_MainTex_ST", tb::Vector4(2.0f, 3.0f, 0.0f, 0.0f));
    // The lower jaw's main ellipsoid reaches down to 0.45 - 0.75 = -0.30, so with the table at
    // -0.25 the toy is set slightly into the wood instead of balancing on a point.
    Obj("Table").AtWorld({0.0f, -0.25f, 6.0f}).Mesh(tb::ProceduralMesh::Plane(24.0f, 30.0f), table);
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    // The tour in Tour.h taps fixed screen positions, so moving this camera, its aim or its field
    // of view means measuring those positions again.
    stage.cameraPosition = {0.0f, 10.5f, -11.5f};
    stage.lookAt = {0.0f, 1.9f, 0.4f};
    stage.fieldOfView = 40.0f;
    stage.top = Color(0.86f, 0.96f, 0.90f);
    stage.bottom = Color(0.99f, 0.92f, 0.80f);
    stage.lightEuler = {46.0f, 24.0f, 0.0f};
    stage.backdropDistance = 14.0f;
    stage.shadowStrength = 0.4f;
    tb::Camera* camera = toykit::BuildToyStage(stage);
    BuildTable();

    Obj croc("Croc");
    tb::AudioSource* source = toykit::AddSoundSource(*croc.Get());
    toykit::AddToyChassis(*croc.Get(), {source});

    const auto green = toykit::PlasticMaterial(Color(0.22f, 0.70f, 0.26f), 0.85f);
    const auto pink = toykit::PlasticMaterial(Color(0.98f, 0.55f, 0.62f), 0.55f);
    Obj("Jaw", croc).Mesh(CrocodileModel::LowerJaw(), green);
    Obj("Gum", croc).Mesh(CrocodileModel::Gum(), pink);

    auto* control = croc.Add<CrocodileController>();
    Obj teeth("Teeth", croc);
    const auto white = toykit::PlasticMaterial(Color(0.98f, 0.98f, 0.96f), 0.8f);
    const auto toothMesh = CrocodileModel::ToothMesh();
    const std::vector<Vector3> places = CrocodileModel::ToothPlaces(kTeeth);
    for (int i = 0; i < kTeeth; ++i) {
        // Each stands out of the gum, leaning a little outward from the snout's middle.
        const Vector3 p = places[i];
        Obj tooth("Tooth_" + std::to_string(i), teeth);
        // The atan2 recovers the arc angle that ToothPlaces used, and 57.29578 turns radians into
        // degrees: the last tooth sits at 62 degrees and is yawed by -62. The pitch of -100 stands
        // the tooth's forward upright and 10 degrees beyond, toward -Z, and the yaw then swings
        // that lean outward along the arc.
        tooth.At(p)
            .Rotation(tb::Quaternion::Euler(0.0f, -std::atan2(p.x, -(p.z + 0.55f)) * 57.29578f, 0.0f) *
                      tb::Quaternion::Euler(-100.0f, 0.0f, 0.0f))
            .Layer(kTeethLayer)
            .Mesh(toothMesh, white)
            .Box();
        // Tooth::Awake takes its up and down positions from the transform, so the tooth must be
        // placed and turned before the component is added.
        control->tooths.push_back(tooth.Add<Tooth>());
        // The middle of the tooth, where a finger presses it.
        Obj("Crown", tooth).At({0.0f, 0.0f, 0.55f});
    }

    Obj top("Top", croc);
    // The upper pieces are modelled about the hinge, so turning this one object opens or shuts
    // them together.
    top.AtWorld(CrocodileModel::kHinge).Euler(kOpen);
    Obj("Head", top).Mesh(CrocodileModel::UpperJaw(), green);
    Obj("Palate", top).At({0.0f, 0.05f, 0.0f}).Mesh(CrocodileModel::Palate(), pink);
    Obj("UpperTeeth", top).Mesh(CrocodileModel::UpperTeeth(), white);
    Obj("Eyes", top).Mesh(CrocodileModel::Eyes(), toykit::PlasticMaterial(Color(1.0f, 0.86f, 0.16f), 0.9f));
    Obj("Pupils", top)
        .Mesh(CrocodileModel::Pupils(), toykit::PlasticMaterial(Color(0.06f, 0.06f, 0.08f), 0.9f));

    control->audioSource = source;
    control->mainCamera = camera;
    control->rangeCheck = 60.0f;
    // A bit mask, not a layer number: layer 8 gives 1 << 8 = 256.
    control->layerCheck = 1 << kTeethLayer;
    control->audioTooth = ToothClick();
    control->audioBite =
        tb::Synth::Snap({.seed = 5003, .pitch = 0.9f, .hardness = 0.85f, .name = "croc.bite"});
    // This points at the hinge object, not at the crocodile's root, so the lower jaw and the teeth
    // stay still in a bite.
    control->_crocodileTrans = &top.Transform();
    control->biteAngle = kShut;
}

}  // namespace Game_50
