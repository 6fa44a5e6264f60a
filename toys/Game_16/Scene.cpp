/*
 * Builds the mixer: the stage, seven looping sources under one parent, then a panel with a row for
 * each. The index k ties everything together, as it selects the look, the synthesised loop, the
 * icon and the controller's channel entry. Sources and controller are made first, because each
 * row's slider calls the controller, and the row then stores both slider and source in the
 * controller's fields.
 */
#include "toys/Game_16/Scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_16/AmbientRelaxingController.h"
#include "toys/Game_16/MixerArt.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_16 {

namespace {

using tb::Color;
using tb::Vector2;

// One channel's looks and opening level. The object name becomes the scene object's name, while
// the label is the text on the row, so the two may differ, as with "Keyboard" and "Typing".
struct ChannelLook {
    const char* object;
    const char* label;
    Color color;
    // Used for both the source's volume and the slider's starting value, so knob and sound agree
    // at the start; it has to lie in the slider's range of 0 to 1.
    float volume;
};

// Sea and birds lead the opening mix; the rest sit low under them.
constexpr std::array<ChannelLook, 7> kLooks = {{
    {"Sea", "Sea", {0.28f, 0.62f, 1.00f}, 0.6f},
    {"Rain", "Rain", {0.55f, 0.58f, 1.00f}, 0.25f},
    {"Fire", "Fire", {1.00f, 0.56f, 0.22f}, 0.2f},
    {"River", "River", {0.22f, 0.84f, 0.78f}, 0.3f},
    {"Birds", "Birds", {0.52f, 0.86f, 0.36f}, 0.4f},
    {"Night", "Night", {0.76f, 0.62f, 1.00f}, 0.15f},
    {"Keyboard", "Typing", {1.00f, 0.82f, 0.30f}, 0.15f},
}};

std::shared_ptr<tb::AudioClip> Loop(int channel) {
    // Gives each channel its own fixed seed, from 1601 for the sea to 1607 for the keyboard, the
    // same on every build of the scene.
    const uint32_t seed = 1601 + static_cast<uint32_t>(channel);
    switch (channel) {
        case 0:
            return tb::Synth::Sea({.seed = seed, .seconds = 10, .intensity = 0.5f, .name = "ambience.sea"});
        case 1:
            return tb::Synth::Rain({.seed = seed, .seconds = 8, .intensity = 0.5f, .name = "ambience.rain"});
        case 2:
            return tb::Synth::Fire({.seed = seed, .seconds = 8, .intensity = 0.5f, .name = "ambience.fire"});
        case 3:
            return tb::Synth::River(
                {.seed = seed, .seconds = 8, .intensity = 0.5f, .name = "ambience.river"});
        case 4:
            return tb::Synth::Birds(
                {.seed = seed, .seconds = 10, .intensity = 0.5f, .name = "ambience.birds"});
        case 5:
            return tb::Synth::Night(
                {.seed = seed, .seconds = 10, .intensity = 0.5f, .name = "ambience.night"});
        // Channel 6 lands here, as would any other number, so every path returns a clip.
        default:
            return tb::Synth::Keyboard(
                {.seed = seed, .seconds = 8, .intensity = 0.4f, .name = "ambience.keyboard"});
    }
}

// Adds a square image centred on the given offset from the parent's middle; the disc and the icon
// of a row both come from here.
tb::Image* Picture(const std::string& name, tb::Transform* parent, Vector2 at, float size,
                   std::shared_ptr<tb::UiSprite> sprite, Color color) {
    tb::RectTransform* rect = toykit::ToyUi::Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {size, size});
    auto* image = rect->Owner().AddComponent<tb::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    // Decoration only: the picture is left out of pointer raycasts, so it does not take presses.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.top = Color(0.05f, 0.08f, 0.20f);
    stage.bottom = Color(0.15f, 0.17f, 0.38f);
    toykit::BuildToyStage(stage);

    tb::SceneObject* mixer = tb::SceneObject::Create("Mixer");
    std::vector<tb::Ref<tb::AudioSource>> loops;
    // The row loop further down needs the sources by channel index, so they are kept here as well
    // as in the list given to the chassis.
    std::array<tb::AudioSource*, 7> sources{};
    for (size_t k = 0; k < kLooks.size(); ++k) {
        tb::SceneObject* channel = tb::SceneObject::Create(kLooks[k].object);
        // Parenting puts each source under the mixer, which gives paths such as "Mixer/Sea".
        channel->GetTransform().SetParent(&mixer->GetTransform());
        sources[k] = toykit::AddSoundSource(*channel, Loop(static_cast<int>(k)),
                                            {.loop = true, .volume = kLooks[k].volume});
        loops.emplace_back(sources[k]);
    }
    // Has to come after the loop above, since it is passed the filled list.
    toykit::AddToyChassis(*mixer, {}, loops);
    auto* controller = mixer->AddComponent<AmbientRelaxingController>();

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* panel = toykit::ToyUi::Rect("Panel", &canvas->GetTransform(), {0.5f, 0.5f},
                                                   {0.5f, 0.5f}, {0.0f, -10.0f}, {980.0f, 1440.0f});
    auto* panelImage = panel->Owner().AddComponent<tb::Image>();
    panelImage->SetSprite(tb::Sprites::RoundedPanel(70.0f));
    panelImage->SetType(tb::Image::Type::Sliced);
    panelImage->SetColor(Color(0.11f, 0.15f, 0.34f, 0.94f));

    // Indexed with the same k as the looks, so the controller's table needs the same channel order
    // and at least seven entries.
    const auto& channels = AmbientRelaxingController::Channels();
    for (size_t k = 0; k < kLooks.size(); ++k) {
        const ChannelLook& look = kLooks[k];
        // Rows are 190 apart around the panel's middle: row 0 at 570, row 3 at 0, row 6 at -570.
        // At 180 high they leave gaps of 10, and the outer edges at 660 stay inside the panel's
        // half height of 720.
        const float y = 570.0f - 190.0f * static_cast<float>(k);
        tb::RectTransform* row = toykit::ToyUi::Rect("Row_" + std::to_string(k), panel, {0.5f, 0.5f},
                                                     {0.5f, 0.5f}, {0.0f, y}, {900.0f, 180.0f});
        Picture("Disc", row, {-350.0f, 0.0f}, 136.0f, tb::Sprites::Get(tb::Icon::Circle), look.color);
        Picture("Icon", row, {-350.0f, 0.0f}, 96.0f, MixerArt::ChannelIcon(static_cast<int>(k)),
                Color::white());
        toykit::ToyUi::Label("Name", row, {-70.0f, 46.0f}, {320.0f, 60.0f}, look.label, 42.0f,
                             Color(0.86f, 0.89f, 1.0f, 0.9f), false)
            ->SetAlignment(tb::TextAnchor::MiddleLeft);
        // A pointer to a member function, copied so that the slider's callback can capture it by
        // value and outlive this loop step.
        const auto handler = channels[k].onValueChange;
        // The callback drops the slider's new value, because the controller's handler takes no
        // arguments.
        tb::Slider* slider = toykit::ToyUi::Slider(
            "Slider", row, {110.0f, -24.0f}, 640.0f, false, 0.0f, 1.0f, look.volume, look.color, controller,
            toykit::Weak(controller, [handler](AmbientRelaxingController& c, float) { (c.*handler)(); }));
        // The table entry holds pointers to members, so these two lines fill the controller's own
        // fields for channel k and leave the shared table untouched.
        controller->*channels[k].slider = slider;
        controller->*channels[k].source = sources[k];
    }
}

}  // namespace Game_16
