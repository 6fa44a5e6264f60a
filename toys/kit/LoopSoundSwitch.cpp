#include "toys/kit/LoopSoundSwitch.h"

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "toys/kit/ToyServices.h"

namespace toykit {

void LoopSoundSwitch::OnEnable() {
    Apply(ToyServices::IsSoundOn());
    if (GameSettingMgr* settings = ToyServices::Settings()) {
        settings->OnSoundChange = GameSettingMgr::SoundChangeCallback(this, &LoopSoundSwitch::SoundSwitching);
    }
}

void LoopSoundSwitch::OnDisable() {
    GameSettingMgr* settings = ToyServices::Settings();
    // Another toy may have taken the slot since; only our own callback is cleared.
    if (settings && settings->OnSoundChange ==
                        GameSettingMgr::SoundChangeCallback(this, &LoopSoundSwitch::SoundSwitching)) {
        settings->ClearListernerOnSoundChange();
    }
}

void LoopSoundSwitch::Apply(bool soundOn) {
    for (const tb::Ref<tb::AudioSource>& loop : loops) {
        if (tb::AudioSource* source = loop.Get()) source->SetMute(!soundOn);
    }
}

void LoopSoundSwitch::SoundSwitching() {
    const bool soundOn = !ToyServices::IsSoundOn();
    Apply(soundOn);
    if (onSoundChange) onSoundChange(soundOn);
}

}  // namespace toykit
