/*
 * Builds the toy's two scenes in code: a tin of pencils on a desk under a perspective camera, and
 * a strip of colour swatches on a canvas in front of a gradient. Each builder makes its sound
 * source, stage and canvas first, then adds one controller, ColorSort or ColorController, and
 * fills its fields with the objects just made. The pitch of the play pose goes both to the tin's
 * art and to the controller, and the pencil layer both to the art and to the ray mask, so each
 * pair stays in step. Both scenes take their clips from the same PencilArt set.
 */
#include "toys/Game_67/Scene.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_67/ColorBox.h"
#include "toys/Game_67/ColorController.h"
#include "toys/Game_67/ColorItem.h"
#include "toys/Game_67/ColorRamp.h"
#include "toys/Game_67/ColorSort.h"
#include "toys/Game_67/GradientShader.h"
#include "toys/Game_67/PencilArt.h"
#include "toys/kit/FollowPointer.h"
#include "toys/kit/GlobalStateGuard.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyCounter.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_67 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

// The camera at rest takes in the desk and the tin; playing, it looks down into the open tin.
constexpr Vector3 kRestPosition{0.0f, 8.6f, -10.2f};
constexpr Vector3 kRestLookAt{0.0f, 0.2f, 0.6f};
// 8.2 from a point just in front of the tin's middle, so the whole tin fits the narrow screen and
// sits above the tray.
constexpr Vector3 kPlayPosition{0.0f, 7.27f, -4.33f};
// Steeper than the rest view, which drops 8.4 over a run of 10.8 and so looks down at about 38
// degrees. Going 8.2 along this pitch from kPlayPosition lands near (0, 0.1, -0.35). Position and
// pitch belong together: changing one alone moves the tin within the view.
constexpr Vector3 kPlayEuler{61.0f, 0.0f, 0.0f};

}  // namespace

void BuildScene(tb::Scene&) {
    Obj toy("PencilBox");
    // The chassis without the banner: the pencil box never asks for it.
    toy.Add<toykit::GlobalStateGuard>();
    auto* source = toykit::AddSoundSource(*toy);
    toy.Add<toykit::SoundSwitchFollower>()->sources = {tb::Ref<tb::AudioSource>(source)};

    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = kRestPosition,
                                                .lookAt = kRestLookAt,
                                                .fieldOfView = 46.0f,
                                                .top = Color(0.95f, 0.88f, 0.78f),
                                                .bottom = Color(0.86f, 0.74f, 0.6f),
                                                .lightEuler = {58.0f, -24.0f, 0.0f},
                                                .shadowStrength = 0.45f});
    PencilArt::BuildDesk();
    // The template takes the play pitch, not the rest pitch, because its countdown label has to
    // face the camera where the game is played.
    const tb::Prefab tin = PencilArt::BoxTemplate(kPencilLayer, kPlayEuler.x);
    // The controller gets both: this standing tin as _boxtrans and the template as _boxTemplate.
    tb::SceneObject* first = tin.Instantiate();

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 200.0f, 190.0f);
    tb::Button* reset = toykit::ToyUi::PictureButton(
        "Reset", tray, {0.0f, 0.0f}, 140.0f, Color(0.36f, 0.62f, 1.0f), tb::Sprites::Get(tb::Icon::Retry));

    auto* sort = toy.Add<ColorSort>();
    sort->_btnReset = &reset->GetTransform();
    sort->_boxTemplate = tin;
    sort->_mainCamera = camera;
    sort->_tranCamera = &camera->GetTransform();
    sort->_boxtrans = &first->GetTransform();
    sort->_TimeAnim = 0.5f;
    sort->_eulerLook = kPlayEuler;
    // The camera is built at the rest pose; the play pose is only handed over here, as the angles
    // above and this position.
    sort->_posEnd = kPlayPosition;
    sort->_RangeRaycast = 20.0f;
    // A mask with one bit per layer, not the layer number: layer 8 gives 1 << 8 = 256.
    sort->_LayerCheck = 1 << kPencilLayer;
    // The pencils' depth seen from where the camera plays.
    const tb::Vector3 forward = tb::Quaternion::Euler(kPlayEuler) * Vector3::forward();
    // Depth along the view axis, not straight-line distance. The offset is (0, -7.08, 4.23) and
    // forward is about (0, -0.875, 0.485), so this comes to about 8.24, well inside the ray range
    // of 20. It is derived from the play pose and the pencil's height, so it follows when either
    // changes.
    sort->_DistanceCameraToPencilDrag = Vector3::Dot(
        Vector3(0.0f, PencilArt::kFloorY + PencilArt::kPencilRadius, -0.1f) - kPlayPosition, forward);
    sort->_audioSource = source;
    const PencilArt::Sounds sounds = PencilArt::MakeSounds();
    sort->_clipDrag = sounds.pick;
    sort->_clipDrop = sounds.drop;
    sort->_clipCompleteLevel = sounds.solved;
    toykit::ToyUi::OnClick(reset, sort, &ColorSort::OnResetLevel);
}

void BuildStripScene(tb::Scene&) {
    // Has to come before Material::Create below, which asks for the shader by its name.
    RegisterGradientShader();
    Obj toy("ColorStrip");
    auto* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {tb::Ref<tb::AudioSource>(source)});

    toykit::BuildToyStage(
        {.cameraPosition = {0.0f, 0.0f, -10.0f}, .lookAt = {0.0f, 0.0f, 0.0f}, .orthographicSize = 5.0f});
    auto gradient = tb::Material::Create(kGradientShader);
    // The plane lies flat when made; turning it by -90 degrees about x stands it up to face the
    // camera at z = -10.
    Obj("Backdrop").Euler({-90.0f, 0.0f, 0.0f}).Mesh(tb::ProceduralMesh::Plane(16.0f, 16.0f, 1, 1), gradient);

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("StripCanvas");
    toykit::ToyCounter* points = toykit::ToyUi::Counter("Points", &canvas->GetTransform(), {0.0f, 560.0f},
                                                        {600.0f, 150.0f}, "", 120.0f, Color::white());
    toykit::ToyUi::Label("Light", &canvas->GetTransform(), {-380.0f, -440.0f}, {300.0f, 80.0f}, "light",
                         46.0f, Color(1, 1, 1, 0.85f));
    toykit::ToyUi::Label("Dark", &canvas->GetTransform(), {380.0f, -440.0f}, {300.0f, 80.0f}, "dark", 46.0f,
                         Color(1, 1, 1, 0.85f));

    tb::RectTransform* strip = toykit::ToyUi::Rect("Strip", &canvas->GetTransform(), {0.5f, 0.5f},
                                                   {0.5f, 0.5f}, {0.0f, 40.0f}, {1000.0f, 640.0f});
    auto* layout = strip->Owner().AddComponent<tb::HorizontalLayoutGroup>();
    layout->SetSpacing(16.0f);
    // The layout sets each swatch's size from its LayoutElement, and with force expand off it
    // hands out no spare room. Seven swatches of 124 and six gaps of 16 take 964 of the strip's
    // 1000.
    layout->SetChildControlSize(true, true);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(tb::TextAnchor::MiddleCenter);
    auto* group = strip->Owner().AddComponent<tb::CanvasGroup>();
    auto* controller = strip->Owner().AddComponent<ColorController>();
    controller->canvasGroup = group;
    controller->numberText = points;
    controller->audioSource = source;
    const PencilArt::Sounds sounds = PencilArt::MakeSounds();
    controller->audioComplete = sounds.solved;
    controller->audioPick = sounds.pick;
    controller->audioDrop = sounds.drop;
    // The same material the backdrop is drawn with, so a colour the controller sets on it shows
    // behind the strip.
    controller->ma_Gradient = gradient;
    gradient->SetColor("_Color", Color(60.0f / 255, 120.0f / 255, 230.0f / 255));
    // Red and green stay as in _Color and only blue falls, to a third plus 0.02: 0.902 becomes
    // about 0.32.
    gradient->SetColor("_Color2", Color(60.0f / 255, 120.0f / 255, 230.0f / 255 / 3 + 0.02f));

    constexpr int kSwatches = 7;
    constexpr Vector2 kSwatchSize{124.0f, 600.0f};
    // A blue ramp until the first draw, which keeps it when two channels tie at the top.
    const auto first = Ramp({60, 120, 230}, kSwatches, ColorController::kRampSteps);
    for (int k = 0; k < kSwatches; ++k) {
        tb::RectTransform* swatch = toykit::ToyUi::Rect("Swatch_" + std::to_string(k), strip, {0.5f, 0.5f},
                                                        {0.5f, 0.5f}, {}, kSwatchSize);
        swatch->Owner().AddComponent<tb::LayoutElement>()->SetPreferredSize(kSwatchSize.x, kSwatchSize.y);
        auto* rim = swatch->Owner().AddComponent<tb::Image>();
        rim->SetSprite(tb::Sprites::RoundedPanel(40.0f, 6.0f));
        rim->SetType(tb::Image::Type::Sliced);
        rim->SetColor(Color(1.0f, 1.0f, 1.0f, 0.95f));
        // Anchored to all four edges of the rim, so the size is an inset: 124 - 18 = 106 wide and
        // 600 - 24 = 576 high. The shift of 3 up leaves 9 of rim above and 15 below, a thicker
        // lower edge.
        tb::RectTransform* inner =
            toykit::ToyUi::Rect("Color", swatch, {0, 0}, {1, 1}, {0.0f, 3.0f}, {-18.0f, -24.0f});
        auto* paint = inner->Owner().AddComponent<tb::Image>();
        paint->SetSprite(tb::Sprites::RoundedPanel(32.0f));
        paint->SetType(tb::Image::Type::Sliced);
        paint->SetColor((*first)[static_cast<size_t>(k)]);
        auto* item = swatch->Owner().AddComponent<ColorItem>();
        item->_imageColor = paint;
        // Added in ramp order, so index k is the place where swatch k belongs. The child order
        // under the strip may change in play, but this list keeps the solution.
        controller->colorItems.emplace_back(item);
    }
}

}  // namespace Game_67
