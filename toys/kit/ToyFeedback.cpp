/*
 * Plays sounds and haptics behind null checks and the player's switches. The random variant picks
 * a clip and hands it to the plain one-shot, which does the checking. The switches are read at
 * call time and not stored, so a change takes effect at the next sound or tap.
 */
#include "toys/kit/ToyFeedback.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/haptics/Haptics.h"
#include "toys/kit/ToyServices.h"

namespace toykit {

void ToyFeedback::PlayOneShot(tb::AudioSource* source, const std::shared_ptr<tb::AudioClip>& clip,
                              float volumeScale) {
    if (!source || !clip || !ToyServices::IsSoundOn()) return;
    source->PlayOneShot(clip, volumeScale);
}

void ToyFeedback::PlayRandomOneShot(tb::AudioSource* source,
                                    std::span<const std::shared_ptr<tb::AudioClip>> clips,
                                    float volumeScale) {
    if (clips.empty()) return;
    // The upper bound is exclusive: three clips give 0, 1 or 2. An empty span has already
    // returned, without using up a draw.
    const int k = tb::Random::Range(0, static_cast<int>(clips.size()));
    PlayOneShot(source, clips[static_cast<size_t>(k)], volumeScale);
}

void ToyFeedback::Replay(tb::AudioSource* source) {
    if (!source || !source->Clip() || !ToyServices::IsSoundOn()) return;
    source->Play();
}

void ToyFeedback::HapticTap() {
    if (ToyServices::IsVibration()) tb::Haptics::MediumImpact();
}

void ToyFeedback::Vibrate() {
    if (ToyServices::IsVibration()) tb::Haptics::Vibrate();
}

}  // namespace toykit
