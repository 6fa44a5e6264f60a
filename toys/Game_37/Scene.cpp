/*
 * Builds the breathing toy's scene: the backdrop, the object that holds the sound and the
 * controller, and a canvas with the ring, the disc and the label. The controller comes last,
 * because it is wired to the source, disc and label made before it. Sizes and clip lengths are
 * taken from the controller's and the art's constants, so a change there carries through to here.
 */
#include "toys/Game_37/Scene.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/Game_37/BreathArt.h"
#include "toys/Game_37/BreathController.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_37 {

namespace {

using tb::Color;
using tb::Vector2;

// The ring's size follows from this: 600 * 1.3 * 0.8 / 0.95 is about 657 units. That puts its dots
// 312 units from the centre, which is also the halo's radius at full swell.
constexpr float kDisc = 600.0f;  // canvas units across, at rest
// Shared by the ring and the disc, which must stay concentric for the halo to meet the dots all
// the way round.
constexpr Vector2 kCentre{0.0f, 140.0f};

// Places a square picture about kCentre and keeps it out of raycasts, as the guide takes no input.
tb::Image* Picture(const char* name, tb::Transform* parent, float size,
                   std::shared_ptr<tb::UiSprite> sprite) {
    tb::RectTransform* rect =
        toykit::ToyUi::Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, kCentre, {size, size});
    auto* image = rect->Owner().AddComponent<tb::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.top = Color(0.33f, 0.72f, 0.76f);
    stage.bottom = Color(0.71f, 0.63f, 0.88f);
    toykit::BuildToyStage(stage);

    tb::SceneObject* breath = tb::SceneObject::Create("Breath");
    tb::AudioSource* source = toykit::AddSoundSource(*breath, nullptr, {.volume = 0.8f});
    toykit::AddToyChassis(*breath, {source});

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    // Sized so the disc's halo just meets the dots at the top of a breath in.
    Picture("Guide", &canvas->GetTransform(),
            kDisc * BreathController::kFullScale * BreathArt::kHaloRadius / BreathArt::kGuideRadius,
            BreathArt::GuideRing());
    tb::Image* disc = Picture("Circle", &canvas->GetTransform(), kDisc, BreathArt::GlowDisc());
    // Starts with the same words the controller's first half sets, so the label does not change as
    // the guide starts.
    tb::Text* label = toykit::ToyUi::Label("Label", &canvas->GetTransform(), {0.0f, -560.0f},
                                           {1000.0f, 200.0f}, "Breath In", 128.0f, Color(1, 1, 1, 0.96f));

    // Start reports a missing picture or label, so the references are filled in as soon as the
    // component is added.
    auto* controller = breath->AddComponent<BreathController>();
    controller->rectImage = disc->Rect();
    controller->textBreath = label;
    controller->audioSource = source;
    // Air drawn in over the whole swell, and let out slower and lower over the whole shrink.
    controller->audio_breathIn = tb::Synth::Breath(
        {.seed = 3701, .size = 0.6f, .seconds = BreathController::kInSeconds, .name = "breath.in"});
    controller->audio_breathOut = tb::Synth::Breath({.seed = 3702,
                                                     .exhale = true,
                                                     .size = 0.7f,
                                                     .seconds = BreathController::kOutSeconds,
                                                     .name = "breath.out"});
}

}  // namespace Game_37
