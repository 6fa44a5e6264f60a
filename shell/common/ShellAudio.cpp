#include "shell/common/ShellAudio.h"

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioListener.h"

namespace ShellAudio {

void ApplySoundSwitch() {
    // No settings manager: a toy run on its own, whose sound is its own business.
    if (!tb::FindObjectOfType<GameSettingMgr>()) return;
    GameSettingMgr* settings = GameSettingMgr::Instance();
    tb::AudioListener::SetVolume(settings->IsSoundOn() ? 1.0f : 0.0f);
}

}  // namespace ShellAudio
