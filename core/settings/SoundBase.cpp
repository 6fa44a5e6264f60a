/*
 * Plays a one-shot only if the sound switch is not off, the clip exists and the source reference
 * resolves; only a missing source is logged, the other cases return silently.
 */
#include "core/settings/SoundBase.h"

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"

void SoundBase::Play_Audio_Effect(const std::shared_ptr<tb::AudioClip>& audioClip) {
    GameSettingMgr* settings = GameSettingMgr::Instance();
    if (settings && !settings->IsSoundOn()) return;
    if (!audioClip) return;
    if (tb::AudioSource* source = m_audioSource.Get()) {
        source->PlayOneShot(audioClip);
    } else {
        tb::LogOnce("SoundBase.m_audioSource", tb::LogLevel::Warning, "SoundBase has no audio source; effects are silent");
    }
}
