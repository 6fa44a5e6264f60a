#pragma once

#include <memory>

namespace tb {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace tb

namespace toykit {

struct SoundSourceOptions {
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    // Off by default: a toy starts its sounds itself, after the sound switch has had its say.
    bool playOnAwake = false;
};

// An audio source on `object` holding `clip` (may be null, for a source that only plays one-shots).
tb::AudioSource* AddSoundSource(tb::SceneObject& object, std::shared_ptr<tb::AudioClip> clip = nullptr,
                                SoundSourceOptions options = {});

}  // namespace toykit
