#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tb {
class AudioClip;
class AudioSource;
class RectTransform;
class Text;
}  // namespace tb

namespace Game_37 {

// The breathing guide: a picture swells for 3.5 s under "Breath In" and shrinks for 6.5 s under
// "Breath Out", for as long as the toy is shown, with a breath and a tap at the start of each
// half. Each cycle is a routine of its own that starts the next as it ends; the switches are read
// at the start of each half, so a switch flipped mid-half acts from the next.
class BreathController : public tb::Component {
public:
    static constexpr float kInSeconds = 3.5f;
    static constexpr float kOutSeconds = 6.5f;
    static constexpr float kFullScale = 1.3f;

    // Set in the scene.
    tb::Ref<tb::RectTransform> rectImage;
    tb::Ref<tb::Text> textBreath;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> audio_breathIn;
    std::shared_ptr<tb::AudioClip> audio_breathOut;

    void Start() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Routine Breathe();
    void Half(const char* label, float scale, float seconds, const std::shared_ptr<tb::AudioClip>& clip);
};

}  // namespace Game_37
