/*
 * Plays the table's three sounds through PlayOn, which loads the clip into the source even while
 * the sound is off but starts it only when it is on. Bumper and star share the ball's source, so
 * each replaces the other's clip.
 */
#include "toys/Game_49/MusicManager.h"

#include "platform/audio/AudioSource.h"
#include "toys/kit/ToyServices.h"

namespace Game_49 {

namespace {

void PlayOn(tb::AudioSource* source, const std::shared_ptr<tb::AudioClip>& clip) {
    if (!source || !clip) return;
    source->SetClip(clip);
    source->SetLoop(false);
    if (toykit::ToyServices::IsSoundOn()) source->Play();
}

}  // namespace

void MusicManager::Awake() {
    Instance.Set(this);
}

void MusicManager::OnDestroy() {
    Instance.Clear(this);
}

void MusicManager::PlayFlipperUp() {
    PlayOn(audioSourceFlipper.Get(), audioClipGameFlipper);
}

void MusicManager::PlayBumper() {
    PlayOn(audioSourceBall.Get(), audioClipGameBumper);
}

void MusicManager::PlayStarCollect() {
    PlayOn(audioSourceBall.Get(), audioClipGameStarCollect);
}

}  // namespace Game_49
