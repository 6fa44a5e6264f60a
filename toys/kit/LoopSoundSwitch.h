#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioSource;
}

namespace toykit {

// Keeps a toy's looping sources in step with the sound switch: they are muted when the toy
// starts with sound off, and follow the switch through GameSettingMgr's one sound-change slot
// while this component is enabled. Disabling it gives the slot back, so the settings never call
// into a toy that has gone. Put it on the toy's controller object and list the loops in the scene.
class LoopSoundSwitch : public tb::Component {
public:
    // Set in the scene.
    std::vector<tb::Ref<tb::AudioSource>> loops;
    // Also told of every switch, with the new state, for toys that do more than mute.
    std::function<void(bool soundOn)> onSoundChange;

    void OnEnable() override;
    void OnDisable() override;

    // Mutes every listed loop when `soundOn` is false.
    void Apply(bool soundOn);

private:
    // The settings' callback: it runs while the switch still holds its old value.
    void SoundSwitching();
};

}  // namespace toykit
