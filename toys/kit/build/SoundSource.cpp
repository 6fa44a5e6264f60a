/*
 * Adds an audio source to a scene object and applies the options before handing over the clip.
 */
#include "toys/kit/build/SoundSource.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"

namespace toykit {

tb::AudioSource* AddSoundSource(tb::SceneObject& object, std::shared_ptr<tb::AudioClip> clip,
                                SoundSourceOptions options) {
    auto* source = object.AddComponent<tb::AudioSource>();
    source->SetPlayOnAwake(options.playOnAwake);
    source->SetLoop(options.loop);
    source->SetVolume(options.volume);
    source->SetPitch(options.pitch);
    // clip is a by-value parameter, so moving from it leaves the caller's own pointer intact.
    source->SetClip(std::move(clip));
    return source;
}

}  // namespace toykit
