/*
 * Sets the loops' mute on enable and again at each sound switch. OnDisable builds its callback
 * from the same object and method as OnEnable, so the release matches what was registered.
 */
#include "toys/kit/LoopSoundSwitch.h"

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "toys/kit/ToyServices.h"

namespace toykit {

void LoopSoundSwitch::OnEnable() {
    Apply(ToyServices::IsSoundOn());
    ToyServices::SetSoundChange(GameSettingMgr::SoundChangeCallback(this, &LoopSoundSwitch::SoundSwitching));
}

void LoopSoundSwitch::OnDisable() {
    ToyServices::ReleaseSoundChange(
        GameSettingMgr::SoundChangeCallback(this, &LoopSoundSwitch::SoundSwitching));
}

void LoopSoundSwitch::Apply(bool soundOn) {
    for (const tb::Ref<tb::AudioSource>& loop : loops) {
        if (tb::AudioSource* source = loop.Get()) source->SetMute(!soundOn);
    }
}

void LoopSoundSwitch::SoundSwitching() {
    // Switching off, IsSoundOn still returns true, so the negation passes false and mutes.
    const bool soundOn = !ToyServices::IsSoundOn();
    Apply(soundOn);
    if (onSoundChange) onSoundChange(soundOn);
}

}  // namespace toykit
