/*
 * Builds the desk fan's scene: stage and desk first, then a head object that carries every part of
 * the fan, then the sounds and the controllers. The order follows the pointers: the materials,
 * button transforms and audio sources are made first, because the controllers added at the end are
 * wired to them. FanController sits on the blades and turns only those, while FanButtonController
 * sits on the head. BladeBlur gets the fan and both see-through materials.
 */
#include "toys/TFan/Scene.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/Texture2D.h"
#include "toys/TFan/BladeBlur.h"
#include "toys/TFan/FanButtonController.h"
#include "toys/TFan/FanController.h"
#include "toys/TFan/FanModel.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace TFan {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;

// Makes a fixed bezel and a separate cap at the same x, so the cap can travel in its ring. `x` and
// the cap's depth are in the frame of `buttons`, whose z points up out of the base.
tb::Transform* AddButton(const Obj& buttons, const char* name, float x, const Color& color) {
    Obj("Bezel_" + std::string(name), buttons)
        .At({x, 0.0f, 0.0f})
        .Mesh(FanModel::ButtonBezel(), toykit::PlasticMaterial(Color(0.88f, 0.84f, 0.72f), 0.5f));
    Obj button(name, buttons);
    // The cap starts at the controller's own raised height, so the first frame shows no jump. Only
    // the cap gets a box; the bezel has none.
    button.At({x, 0.0f, FanButtonController::kRaisedZ})
        .Mesh(FanModel::ButtonCap(), toykit::PlasticMaterial(color, 0.75f))
        .Box();
    return &button.Transform();
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.35f, 1.12f, -3.3f};
    stage.lookAt = {0.0f, 0.6f, 0.0f};
    stage.fieldOfView = 40.0f;
    stage.top = Color(0.80f, 0.91f, 0.89f);
    stage.bottom = Color(0.97f, 0.88f, 0.76f);
    stage.lightEuler = {40.0f, 24.0f, 0.0f};
    stage.backdropDistance = 6.0f;
    stage.shadowStrength = 0.4f;
    toykit::BuildToyStage(stage);

    toykit::WoodStyle wood;
    wood.name = "fan desk";
    wood.boards = 4;
    wood.rings = 9.0f;
    wood.light = Color(0.80f, 0.60f, 0.40f);
    wood.dark = Color(0.56f, 0.37f, 0.22f);
    auto desk = toykit::PictureMaterial(toykit::MakeWoodTexture(wood), 0.35f);
    // Scale in x and y, offset in z and w: 2 repeats over 8 units and 3 over 6 make each repeat 4
    // by 2 units.
    desk->SetVector("_MainTex_ST", tb::Vector4(2.0f, 3.0f, 0.0f, 0.0f));
    Obj("Desk").AtWorld({0.0f, 0.0f, 1.0f}).Mesh(tb::ProceduralMesh::Plane(8.0f, 6.0f), desk);

    // The head turns from its rest yaw of 180, so its front (+z) faces the camera.
    Obj head("Fan");
    head.AtWorld({0.0f, 0.0f, 0.0f}).Euler({0.0f, 180.0f, 0.0f});
    const auto cream = toykit::PlasticMaterial(Color(0.96f, 0.91f, 0.78f), 0.6f);
    const auto chrome = toykit::PlasticMaterial(Color(0.84f, 0.86f, 0.90f), 0.95f);
    Obj("Base", head).Mesh(FanModel::Base(), cream);
    Obj("Body", head).Mesh(FanModel::NeckAndMotor(), cream);
    Obj("Cage", head).At({0.0f, FanModel::kHubHeight, 0.16f}).Mesh(FanModel::Cage(), chrome);
    // The dome's middle is 0.16 in front of the cage's origin, so 0.165 puts the badge's centre
    // just proud of the wires.
    Obj("Badge", head).At({0.0f, FanModel::kHubHeight, 0.16f + 0.165f}).Mesh(FanModel::Badge(), cream);

    // The full colours are kept apart from the materials because the disc's material starts at
    // alpha 0: a fan at rest shows its blades and no blur. BladeBlur is given these colours as
    // well as the materials.
    const Color bladeColor(0.60f, 0.80f, 0.98f, 0.62f), blurColor(0.72f, 0.86f, 1.0f, 0.5f);
    const auto bladeMaterial = toykit::GlassMaterial(bladeColor);
    const auto blurMaterial = toykit::GlassMaterial(blurColor.WithAlpha(0.0f));
    Obj blades("Blades", head);
    blades.At({0.0f, FanModel::kHubHeight, 0.16f}).Mesh(FanModel::Blades(), bladeMaterial);
    Obj blur("Blur", head);
    // Cage, blades and disc share one origin on the hub's axis; moving one of them alone would put
    // the blades off centre in the cage.
    blur.At({0.0f, FanModel::kHubHeight, 0.16f}).Mesh(FanModel::BlurDisc(), blurMaterial);

    // The buttons' depth is their local z: the frame on the base's top has z pointing up.
    Obj buttons("Buttons", head);
    buttons.At({0.0f, FanModel::kBaseTop, 0.2f}).Euler({-90.0f, 0.0f, 0.0f});
    // The head faces back to the camera, so its +x is the screen's left: "on" on the left.
    tb::Transform* on = AddButton(buttons, "fanOn", 0.12f, Color(0.30f, 0.78f, 0.40f));
    tb::Transform* off = AddButton(buttons, "fanOff", -0.12f, Color(0.92f, 0.28f, 0.26f));

    // A steady motor hum, as a loop; a firm plastic click for the buttons.
    tb::AudioSource* hum = toykit::AddSoundSource(
        *Obj("Motor", head).Get(),
        tb::Synth::FanHum({.seed = 501, .pitch = 0.9f, .size = 0.5f, .speed = 0.8f, .name = "fan.hum"}),
        {.loop = true, .volume = 0.0f});
    tb::AudioSource* click = toykit::AddSoundSource(
        *buttons.Get(),
        tb::Synth::HardClick({.seed = 502, .pitch = 0.75f, .seconds = 0.07f, .name = "fan.click"}));
    toykit::AddToyChassis(*head.Get(), {click}, {hum});

    // On the blades' own object, since FanController writes its rotation to the transform it sits
    // on; on the head it would spin the whole fan. The sounds can be set after Add because Awake
    // only registers the instance, and Start is the first to look at them.
    auto* fan = blades.Add<FanController>();
    fan->clickSound = click;
    fan->fanSound = hum;
    blur.With<BladeBlur>([&](BladeBlur& b) {
        b.fan = fan;
        b.blades = bladeMaterial;
        b.disc = blurMaterial;
        b.bladeColor = bladeColor;
        b.discColor = blurColor;
    });
    // On the head, so that a swivel carries the base, cage, blades and buttons together.
    auto* control = head.Add<FanButtonController>();
    control->fanOn = on;
    control->fanOff = off;
}

}  // namespace TFan
