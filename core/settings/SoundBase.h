#pragma once

#include <memory>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioClip;
class AudioSource;
}  // namespace tb

// Plays the toys' one-shot effects, honouring the sound switch.
class SoundBase : public SingletonComponent<SoundBase> {
public:
    // Set in the scene.
    tb::Ref<tb::AudioSource> m_audioSource;

    // Plays `audioClip` once over whatever is playing, when sound is on (or when there is no
    // settings manager, as for a toy run alone); otherwise leaves the source alone.
    void Play_Audio_Effect(const std::shared_ptr<tb::AudioClip>& audioClip);
};
