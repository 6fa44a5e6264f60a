/*
 * Claims the class-wide sound player's place on waking and gives it up on destruction.
 */
#include "toys/Boxing/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "toys/kit/ToyFeedback.h"

namespace Boxing {

void AudioManager::Awake() {
    if (instance && instance.Get() != this) {
        tb::Destroy(&Owner());
        return;
    }
    instance.Set(this);
}

void AudioManager::OnDestroy() {
    // Passes itself because a rejected duplicate is destroyed too, and that must leave the first
    // player's claim standing.
    instance.Clear(this);
}

void AudioManager::Play(const std::shared_ptr<tb::AudioClip>& clip) {
    toykit::ToyFeedback::PlayOneShot(Source.Get(), clip);
}

}  // namespace Boxing
