/*
 * Mutes and unmutes a toy's audio sources with the sound switch, through one callback that the
 * enabled followers share. Enabling applies the current setting, joins a process-wide list and
 * puts the callback in the settings' slot. A switch then walks that list, and the disable that
 * empties it releases the slot. Loops wait for the next Update instead of starting inside
 * OnEnable.
 */
#include "toys/kit/SoundSwitchFollower.h"

#include <algorithm>

#include "core/pattern/BoundCallback.h"
#include "core/pattern/InvokeGuarded.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "toys/kit/ToyServices.h"

namespace toykit {

namespace {

// Main thread only; Refs, so a follower destroyed without its OnDisable can never be called.
std::vector<tb::Ref<SoundSwitchFollower>>& Followers() {
    static std::vector<tb::Ref<SoundSwitchFollower>> followers;
    // Dead refs are dropped at every access, so neither the emptiness test in OnDisable nor
    // EnabledCount counts a destroyed follower.
    std::erase_if(followers, [](const tb::Ref<SoundSwitchFollower>& f) { return !f; });
    return followers;
}

}  // namespace

const BoundCallback<>& SoundSwitchFollower::Slot() {
    static const BoundCallback<> callback{std::function<void()>(&SoundSwitchFollower::SoundSwitching)};
    return callback;
}

void SoundSwitchFollower::OnEnable() {
    Apply(ToyServices::IsSoundOn());
    std::vector<tb::Ref<SoundSwitchFollower>>& followers = Followers();
    // A second entry would run this follower's handler twice per switch.
    if (std::find(followers.begin(), followers.end(), this) == followers.end()) followers.emplace_back(this);
    // Taken again at every enable: a toy that grabbed the slot by hand meanwhile gave it up.
    ToyServices::SetSoundChange(Slot());
    loopsDue_ = !loops.empty();
}

void SoundSwitchFollower::Update() {
    if (!loopsDue_) return;
    // Cleared before the start, so a loop that is stopped later stays stopped until the next
    // enable.
    loopsDue_ = false;
    StartLoops();
}

void SoundSwitchFollower::StartLoops() {
    for (const tb::Ref<tb::AudioSource>& ref : loops) {
        tb::AudioSource* source = ref.Get();
        // A source already playing is not restarted, and one inactive at this moment is not tried
        // again until the next enable.
        if (!source || !source->IsActiveAndEnabled() || source->IsPlaying()) continue;
        source->SetLoop(true);
        source->Play();
    }
}

void SoundSwitchFollower::OnDisable() {
    std::vector<tb::Ref<SoundSwitchFollower>>& followers = Followers();
    std::erase(followers, tb::Ref<SoundSwitchFollower>(this));
    if (followers.empty()) ToyServices::ReleaseSoundChange(Slot());
}

void SoundSwitchFollower::Apply(bool soundOn) {
    for (const auto* list : {&sources, &loops}) {
        for (const tb::Ref<tb::AudioSource>& ref : *list) {
            if (tb::AudioSource* source = ref.Get()) source->SetMute(!soundOn);
        }
    }
    if (listener) tb::AudioListener::SetVolume(soundOn ? 1.0f : 0.0f);
}

size_t SoundSwitchFollower::EnabledCount() {
    return Followers().size();
}

void SoundSwitchFollower::SoundSwitching() {
    // The setting still holds its old value here, so the new state is its opposite: a setting that
    // reads on means mute.
    const bool soundOn = !ToyServices::IsSoundOn();
    // From a copy: a handler may enable or disable followers.
    const std::vector<tb::Ref<SoundSwitchFollower>> followers = Followers();
    for (const tb::Ref<SoundSwitchFollower>& ref : followers) {
        SoundSwitchFollower* follower = ref.Get();
        // The copy may still hold a follower that an earlier handler in this pass disabled or
        // destroyed.
        if (!follower || !follower->IsActiveAndEnabled()) continue;
        follower->Apply(soundOn);
        if (follower->onSoundChange) {
            InvokeGuarded([&] { follower->onSoundChange(soundOn); }, "A sound-switch handler");
        }
    }
}

}  // namespace toykit
