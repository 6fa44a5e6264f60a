#pragma once

#include <array>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioSource;
class Slider;
}  // namespace tb

namespace Game_16 {

// The ambient mixer: seven nature and room loops play at once for as long as the toy is shown,
// and each slider sets its own loop's volume, so the player mixes a background of their own. A
// slider at 0 silences its loop without stopping it. The sound switch mutes and unmutes all seven
// through the toy's SoundSwitchFollower, which starts them muted when sound is off.
class AmbientRelaxingController : public tb::Component {
public:
    // Set in the scene: one slider (0 to 1) and one looping source per channel.
    tb::Ref<tb::Slider> slider_Sea, slider_Rain, slider_Fire, slider_River, slider_Bird, slider_Star,
        slider_Keyboard;
    tb::Ref<tb::AudioSource> audio_Sea, audio_Rain, audio_Fire, audio_River, audio_Bird, audio_Star,
        audio_Keyboard;

    // Bound to each slider's value-changed event: the channel's volume becomes its slider's value.
    void OnValueChange_Sea();
    void OnValueChange_Rain();
    void OnValueChange_Fire();
    void OnValueChange_River();
    void OnValueChange_Bird();
    void OnValueChange_Star();
    void OnValueChange_Keyboard();

    // Each slider starts at its source's volume.
    void Start() override;
    void DumpFields(nlohmann::json& out) const override;

    struct Channel {
        std::string_view name;
        tb::Ref<tb::Slider> AmbientRelaxingController::*slider;
        tb::Ref<tb::AudioSource> AmbientRelaxingController::*source;
        void (AmbientRelaxingController::*onValueChange)();
    };
    static const std::array<Channel, 7>& Channels();

private:
    void Follow(const tb::Ref<tb::Slider>& slider, const tb::Ref<tb::AudioSource>& source);
};

}  // namespace Game_16
