/*
 * Builds the toy in code: stage and camera first, then the ball with its controller, its skin and
 * its beads, then a wall shadow, the sound loop and the optional buttons. The skin pattern
 * textures are made once and shared: the first dresses skin and beads at the start, and the button
 * handlers hand the others to the controller. One StressBallSkin supplies mesh, net decal and cell
 * centres, so the beads line up with the cells the net draws. The controller's references are
 * filled in last, from objects already made.
 */
#include "toys/Game_58/Scene.h"

#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_58/SquishyBallController.h"
#include "toys/Game_58/StressBallMesh.h"
#include "toys/Game_82/SquishyDeformer.h"
#include "toys/kit/PatternTexture.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/OutlineShadow.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_58 {

namespace {

using tb::Color;
using tb::Vector3;

// The skin mesh has radius 1, so this is also the ball's radius in world units, and it scales the
// wall shadow to match.
constexpr float kSkinScale = 1.7f;
// Bead mesh radius: at the full swell of 0.1 a bead is a little over a third of a net cell.
constexpr float kBeadRadius = 3.0f;

// The order matters: the first entry is the skin worn at the start, and the buttons follow the
// list from left to right. The names become the button names "Skin_<name>", which the scripted
// player clicks, so a rename has to be made there too.
const std::array<toykit::PatternStyle, 4> kSkins = {{
    {"Strawberry", toykit::Pattern::Dots, Color(1.0f, 0.68f, 0.76f), Color(1.0f, 0.93f, 0.95f), 256, 128,
     581},
    {"Mint", toykit::Pattern::Marble, Color(0.62f, 0.92f, 0.82f), Color(0.93f, 1.0f, 0.97f), 256, 128, 582},
    {"Lavender", toykit::Pattern::Swirl, Color(0.76f, 0.70f, 1.0f), Color(0.95f, 0.86f, 1.0f), 256, 128, 583},
    {"Lemon", toykit::Pattern::Stripes, Color(1.0f, 0.90f, 0.50f), Color(1.0f, 0.98f, 0.85f), 256, 128, 584},
}};

// Makes a new material per call, so skin and beads share the jelly look but can differ in gloss,
// shader and tiling.
std::shared_ptr<tb::Material> Jelly(const std::shared_ptr<tb::Texture2D>& texture, float gloss,
                                    const char* shader = "Standard") {
    auto m = tb::Material::Create(shader);
    m->SetMainTexture(texture);
    m->SetFloat("_Glossiness", gloss);
    m->SetFloat("_Specular", 0.35f);
    m->SetFloat("_Wrap", 0.35f);
    m->SetColor("_RimColor", Color(1.0f, 1.0f, 1.0f, 0.30f));
    return m;
}

// Gives null when the button has no "Picture" child or that child has no Image; OnClick_Rotate
// accepts a null icon.
tb::Image* PictureOf(tb::Button* button) {
    tb::Transform* picture = button->GetTransform().Find("Picture");
    return picture ? picture->GetComponent<tb::Image>() : nullptr;
}

// `skins` must run parallel to kSkins: entry i supplies the texture, while kSkins[i] supplies the
// name and colours.
void AddButtons(SquishyBallController* controller, const std::vector<std::shared_ptr<tb::Texture2D>>& skins) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Buttons", &canvas->GetTransform(), 230.0f, 190.0f);
    const float step = 180.0f;
    // Five buttons centred on the tray: spin at -360, then the skins at -180, 0, 180 and 360. At
    // 150 wide with a step of 180 they stand 30 apart.
    const float first = -2.0f * step;
    tb::Button* spin = toykit::ToyUi::PictureButton(
        "Spin", tray, {first, 0.0f}, 150.0f, Color(0.55f, 0.62f, 0.95f), tb::Sprites::Get(tb::Icon::Retry));
    tb::Ref<tb::Image> icon(PictureOf(spin));
    toykit::ToyUi::OnClick(spin, controller,
                           [icon](SquishyBallController& c) { c.OnClick_Rotate(icon.Get()); });
    for (size_t i = 0; i < skins.size(); ++i) {
        const toykit::PatternStyle& style = kSkins[i];
        tb::Button* button = toykit::ToyUi::PictureButton(
            "Skin_" + style.name, tray, {first + step * static_cast<float>(i + 1), 0.0f}, 150.0f, style.base,
            tb::Sprites::Get(tb::Icon::Circle), style.accent);
        // Captured by value, so the handler keeps its texture alive after the local list of skins
        // is gone.
        std::shared_ptr<tb::Texture2D> texture = skins[i];
        toykit::ToyUi::OnClick(button, controller,
                               [texture](SquishyBallController& c) { c.ChangeMa(texture); });
    }
}

}  // namespace

void BuildBall(const BallOptions& options) {
    toykit::ToyStageOptions stage;
    stage.top = Color(0.90f, 0.95f, 1.00f);
    stage.bottom = Color(0.98f, 0.88f, 0.95f);
    tb::Camera* camera = toykit::BuildToyStage(stage);

    std::vector<std::shared_ptr<tb::Texture2D>> skins;
    for (const toykit::PatternStyle& style : kSkins) skins.push_back(toykit::MakePatternTexture(style));

    tb::SceneObject* ball = tb::SceneObject::Create("Ball");
    ball->GetTransform().SetPosition({0.0f, 0.55f, 0.0f});
    const toykit::ToyChassis chassis = toykit::AddToyChassis(*ball);
    auto* controller = ball->AddComponent<SquishyBallController>();

    // The skin comes first: the controller finds it as the ball's first child.
    const StressBallSkin shape =
        MakeStressBallSkin(options.cells, options.longitudeSegments, options.latitudeSegments);
    tb::SceneObject* skin = tb::SceneObject::Create("Skin", &ball->GetTransform());
    skin->SetLayer(kBallLayer);
    // Mesh, collider and cell centres are all in the skin's unit space, so this one scale sizes
    // them together.
    skin->GetTransform().SetLocalScale(Vector3::one() * kSkinScale);
    skin->AddComponent<tb::MeshFilter>()->SetSharedMesh(shape.mesh);
    // The pattern is the main texture and the net a separate decal over it, so changing the
    // pattern later leaves the net in place.
    auto skinMaterial = Jelly(skins.front(), 0.45f, "Standard/Decal");
    skinMaterial->SetTexture("_DecalTex", shape.net);
    skin->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(std::move(skinMaterial));
    // Matches the undented mesh radius. The pointer ray reaches it through kBallLayer, set on this
    // same object.
    skin->AddComponent<tb::SphereCollider>()->SetRadius(1.0f);
    skin->AddComponent<Game_82::SquishyDeformer>();

    tb::SceneObject* beads = tb::SceneObject::Create("Beads", &ball->GetTransform());
    // One material serves every bead, so the controller can reskin them all through the single
    // pointer it is given below.
    auto beadMaterial = Jelly(skins.front(), 0.62f);
    // A bead shows a patch of the skin's pattern, as if the skin itself bulged through the net.
    beadMaterial->SetVector("_MainTex_ST", tb::Vector4(0.22f, 0.22f, 0.0f, 0.0f));
    const auto beadMesh = tb::ProceduralMesh::UvSphere(kBeadRadius, 20, 10);
    // One bead per cell, 42 by default. The controller anchors each to a skin vertex from the
    // position set here, so a bead has to be placed before Start runs.
    for (size_t k = 0; k < shape.cellCentres.size(); ++k) {
        tb::SceneObject* bead = tb::SceneObject::Create("Bead_" + std::to_string(k), &beads->GetTransform());
        // Cell centres are in skin units, so the skin's transform takes them to world space; the
        // skin's scale must already be set.
        bead->GetTransform().SetPosition(skin->GetTransform().TransformPoint(shape.cellCentres[k]));
        // Starts at the rest size the controller returns beads to: 3.0 * 0.001 gives a radius of
        // 0.003, practically hidden under the skin.
        bead->GetTransform().SetLocalScale(controller->_defaultScale);
        bead->AddComponent<tb::MeshFilter>()->SetSharedMesh(beadMesh);
        bead->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(beadMaterial);
    }

    // A soft shadow on the wall behind, down and to the right.
    const toykit::OutlineShadow shadow =
        toykit::MakeOutlineShadow(toykit::Outline2D::Polar([](float) { return 1.0f; }, 0.05f), 0.35f);
    tb::SceneObject* quad = toykit::AddShadowQuad(shadow, kSkinScale, 0.22f);
    quad->GetTransform().SetPosition(ball->GetTransform().Position() + Vector3(0.6f, -0.5f, 3.7f));

    // These replace the component's defaults and must be in place before Start, which reads
    // _parentBall to collect the beads.
    controller->_rangeCheck = 40.0f;
    // A bit mask rather than a layer number: layer 10 becomes 1 << 10 = 1024.
    controller->_layerCheck = 1 << kBallLayer;
    controller->mainCamera = camera;
    controller->fixgetTrans = &ball->GetTransform();
    controller->_parentBall = &beads->GetTransform();
    controller->_distanceClampZero = 0.55f;
    controller->extendChange = 0.8f;
    controller->speedRotate = 0.6f;
    controller->materialSquezzyBalls = beadMaterial;
    auto* loop = toykit::AddSoundSource(
        *ball, tb::Synth::Squish({.seed = 581, .pitch = 1.05f, .wetness = 0.85f, .name = "stressball.loop"}),
        {.loop = true, .volume = 0.6f});
    controller->audioSource = loop;
    // The same loop goes to the chassis's sound component and to the controller, which plays and
    // pauses it.
    chassis.sound->sources = {loop};

    if (options.buttons) AddButtons(controller, skins);
}

void BuildScene(tb::Scene&) {
    BuildBall({});
}

}  // namespace Game_58
