/*
 * Keeps a table of channels, each tying a name to a slider, a looping source and a handler through
 * member pointers. At the start levels go from sources to sliders; after that a slider's event
 * calls its handler, and Follow copies the value the other way.
 */
#include "toys/Game_16/AmbientRelaxingController.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/ui/Slider.h"

namespace Game_16 {

const std::array<AmbientRelaxingController::Channel, 7>& AmbientRelaxingController::Channels() {
    using C = AmbientRelaxingController;
    // Built on the first call and shared from then on. The tests pick channels by their place
    // here, so the order matters: 2 is fire and 5 is night, whose members are named Star.
    static const std::array<Channel, 7> channels = {{
        {"sea", &C::slider_Sea, &C::audio_Sea, &C::OnValueChange_Sea},
        {"rain", &C::slider_Rain, &C::audio_Rain, &C::OnValueChange_Rain},
        {"fire", &C::slider_Fire, &C::audio_Fire, &C::OnValueChange_Fire},
        {"river", &C::slider_River, &C::audio_River, &C::OnValueChange_River},
        {"birds", &C::slider_Bird, &C::audio_Bird, &C::OnValueChange_Bird},
        {"night", &C::slider_Star, &C::audio_Star, &C::OnValueChange_Star},
        {"keyboard", &C::slider_Keyboard, &C::audio_Keyboard, &C::OnValueChange_Keyboard},
    }};
    return channels;
}

void AmbientRelaxingController::Start() {
    for (const Channel& c : Channels()) {
        tb::Slider* slider = (this->*c.slider).Get();
        tb::AudioSource* source = (this->*c.source).Get();
        if (!slider || !source) {
            // With both missing, the message names the slider.
            tb::LogError("Game_16: the ", c.name, " channel has no ", slider ? "loop" : "slider",
                         "; it stays as it is");
            continue;
        }
        // Set without notifying, so filling in the sliders does not fire their handlers and write
        // the volumes back.
        slider->SetValueWithoutNotify(source->Volume());
    }
}

void AmbientRelaxingController::Follow(const tb::Ref<tb::Slider>& slider,
                                       const tb::Ref<tb::AudioSource>& source) {
    const tb::Slider* s = slider.Get();
    tb::AudioSource* a = source.Get();
    // A channel lacking either half does nothing, so its handler may still be called.
    if (s && a) a->SetVolume(s->Value());
}

void AmbientRelaxingController::OnValueChange_Sea() {
    Follow(slider_Sea, audio_Sea);
}
void AmbientRelaxingController::OnValueChange_Rain() {
    Follow(slider_Rain, audio_Rain);
}
void AmbientRelaxingController::OnValueChange_Fire() {
    Follow(slider_Fire, audio_Fire);
}
void AmbientRelaxingController::OnValueChange_River() {
    Follow(slider_River, audio_River);
}
void AmbientRelaxingController::OnValueChange_Bird() {
    Follow(slider_Bird, audio_Bird);
}
void AmbientRelaxingController::OnValueChange_Star() {
    Follow(slider_Star, audio_Star);
}
void AmbientRelaxingController::OnValueChange_Keyboard() {
    Follow(slider_Keyboard, audio_Keyboard);
}

void AmbientRelaxingController::DumpFields(nlohmann::json& out) const {
    for (const Channel& c : Channels()) {
        // A channel without a source is left out of the dump.
        if (const tb::AudioSource* source = (this->*c.source).Get())
            out[std::string(c.name)] = source->Volume();
    }
}

}  // namespace Game_16
