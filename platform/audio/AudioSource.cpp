/*
 * Turns the calls made on one scene object into voices on the current AudioSystem's mixer. A
 * playback request passes the enabled and system checks first, then starts a voice whose id is
 * kept for later volume, pitch, pause and stop calls. The main voice and the one-shots share
 * volume, pitch, mute and the paused flag, while each one-shot also keeps its own scale. Ids may
 * outlive their sounds: the mixer ignores stale ones, and finished one-shots are pruned when the
 * source is next asked. A time set while the main voice is inactive waits for the next fresh
 * start.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"

namespace tb {

namespace {
constexpr float kMaxPitch = 8;
}  // namespace

AudioSource::~AudioSource() {
    // A source that never became live (or outlived its OnDisable) still owns no sound afterwards.
    StopVoices();
}

AudioSystem* AudioSource::System(const char* action) const {
    AudioSystem* s = AudioSystem::Current();
    // A null action makes the lookup quiet, which Pause and UnPause use because there is nothing
    // to hold or resume without a system.
    if (!s && action) {
        LogOnce("audio.no-system", LogLevel::Warning,
                Str("AudioSource '", Name(), "': ", action, " ignored, no AudioSystem is installed"));
    }
    return s;
}

bool AudioSource::CanPlay(const char* action) const {
    if (!IsActiveAndEnabled()) {
        LogOnce(Str("audio.disabled.", Name()), LogLevel::Warning,
                Str("AudioSource '", Name(), "': cannot ", action, " while disabled or inactive"));
        return false;
    }
    return System(action) != nullptr;
}

// Mute only changes the gain sent to the mixer. volume_ keeps its value, so unmuting can restore
// it.
float AudioSource::Gain(float scale) const {
    return mute_ ? 0.0f : volume_ * scale;
}

// Const because IsPlaying needs it; oneShots_ is mutable for this reason. Without a system no id
// can still be sounding, so the whole list goes.
void AudioSource::Prune() const {
    AudioSystem* s = AudioSystem::Current();
    if (!s) {
        oneShots_.clear();
        return;
    }
    std::erase_if(oneShots_, [s](const OneShot& o) { return !s->GetMixer().IsActive(o.id); });
}

void AudioSource::Record(AudioRecordKind kind, const std::string& clip, float scale) const {
    // The entry carries volume_ times scale rather than Gain, so a muted source is still recorded
    // at its unmuted volume.
    if (AudioSystem* s = AudioSystem::Current()) s->Note(kind, clip, Owner().Name(), volume_ * scale, pitch_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again must not interrupt it or lose a pending start time.
    if (clip == clip_) return;
    if (AudioSystem* s = AudioSystem::Current(); s && main_) s->GetMixer().Stop(main_);
    main_ = 0;
    paused_ = false;
    // A pending time belongs to the old clip, so SetTime has to follow SetClip to affect the next
    // Play.
    pendingTime_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    AudioSystem* s = AudioSystem::Current();
    if (!s) return;
    s->GetMixer().SetGain(main_, Gain(1));
    // Each one-shot keeps its proportion: with volume 0.5 and a scale of 0.4 it gets a gain of
    // 0.2.
    for (const OneShot& o : oneShots_) s->GetMixer().SetGain(o.id, Gain(o.scale));
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Volume is unchanged here; the call resends every voice's gain, now computed with the new
    // mute state.
    SetVolume(volume_);
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch) || pitch < 0) {
        LogOnce("audio.pitch", LogLevel::Warning, "AudioSource pitch must be 0 or more; using 1");
        pitch = 1;
    }
    // The lower bound was handled above, so only the top needs a limit: 10 becomes 8, while 0 is
    // allowed and holds the voice at its position.
    pitch_ = std::min(pitch, kMaxPitch);
    AudioSystem* s = AudioSystem::Current();
    if (!s) return;
    s->GetMixer().SetPitch(main_, pitch_);
    for (const OneShot& o : oneShots_) s->GetMixer().SetPitch(o.id, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioSystem* s = AudioSystem::Current()) s->GetMixer().SetLoop(main_, loop);
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (!clip_) {
        LogOnce(Str("audio.no-clip.", Name()), LogLevel::Warning,
                Str("AudioSource '", Name(), "' has no clip to play"));
        return;
    }
    Mixer& mixer = AudioSystem::Current()->GetMixer();
    // The activity check matters: if the main voice has gone while the source was paused, there is
    // nothing to resume and the clip starts afresh below.
    if (paused_ && mixer.IsActive(main_)) {
        UnPause();
        return;
    }
    mixer.Stop(main_);
    // One-shots paused with an earlier main voice would otherwise stay held after paused_ is
    // cleared.
    for (const OneShot& o : oneShots_) mixer.SetPaused(o.id, false);
    paused_ = false;
    VoiceParams p;
    p.gain = Gain(1);
    p.pitch = pitch_;
    p.loop = loop_;
    p.startSeconds = pendingTime_;
    // The start time is used once, so a later Play begins at 0 unless SetTime is called again.
    pendingTime_ = 0;
    main_ = mixer.Start(clip_, p);
    Record(loop_ ? AudioRecordKind::LoopStart : AudioRecordKind::Play, clip_->Name());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay("play a one-shot")) return;
    if (!clip) {
        LogOnce(Str("audio.no-oneshot.", Name()), LogLevel::Warning,
                Str("AudioSource '", Name(), "': PlayOneShot without a clip"));
        return;
    }
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
    // Dropping finished one-shots before each new one keeps the list from growing on a source that
    // nobody queries.
    Prune();
    VoiceParams p;
    p.gain = Gain(volumeScale);
    p.pitch = pitch_;
    // A one-shot started on a paused source waits silently until UnPause or Play releases it.
    p.paused = paused_;
    const VoiceId id = AudioSystem::Current()->GetMixer().Start(clip, p);
    // Start returns 0 for a clip without frames, which leaves no voice to track.
    if (id) oneShots_.push_back({id, volumeScale, clip->Name()});
    Record(AudioRecordKind::OneShot, clip->Name(), volumeScale);
}

bool AudioSource::StopVoices() {
    AudioSystem* s = AudioSystem::Current();
    bool any = false;
    if (s) {
        Mixer& mixer = s->GetMixer();
        // Activity has to be read before Stop, which marks the voice inactive at once. The result
        // tells callers whether anything was cut off and so deserves a Stop entry.
        any = mixer.IsActive(main_);
        mixer.Stop(main_);
        for (const OneShot& o : oneShots_) {
            any = any || mixer.IsActive(o.id);
            mixer.Stop(o.id);
        }
    }
    main_ = 0;
    oneShots_.clear();
    paused_ = false;
    return any;
}

void AudioSource::Stop() {
    pendingTime_ = 0;
    if (StopVoices()) Record(AudioRecordKind::Stop, clip_ ? clip_->Name() : std::string());
}

void AudioSource::Pause() {
    AudioSystem* s = System(nullptr);
    // IsPlaying also prunes, so the loop below sees only live one-shots. An idle source does not
    // become paused.
    if (!s || paused_ || !IsPlaying()) return;
    Mixer& mixer = s->GetMixer();
    mixer.SetPaused(main_, true);
    for (const OneShot& o : oneShots_) mixer.SetPaused(o.id, true);
    paused_ = true;
    Record(AudioRecordKind::Pause, clip_ ? clip_->Name() : std::string());
}

void AudioSource::UnPause() {
    AudioSystem* s = System(nullptr);
    if (!s || !paused_) return;
    Mixer& mixer = s->GetMixer();
    mixer.SetPaused(main_, false);
    for (const OneShot& o : oneShots_) mixer.SetPaused(o.id, false);
    paused_ = false;
    Record(AudioRecordKind::UnPause, clip_ ? clip_->Name() : std::string());
}

bool AudioSource::IsPlaying() const {
    if (paused_) return false;
    AudioSystem* s = AudioSystem::Current();
    if (!s) return false;
    Prune();
    return s->GetMixer().IsActive(main_) || !oneShots_.empty();
}

float AudioSource::Time() const {
    AudioSystem* s = AudioSystem::Current();
    if (s && s->GetMixer().IsActive(main_)) return s->GetMixer().Position(main_);
    // With no active main voice this is the time waiting for the next Play, or 0 once that has
    // been used.
    return pendingTime_;
}

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    // Without a clip the length is 0, so any finite time is clamped to 0.
    const float length = clip_ ? clip_->Length() : 0.0f;
    seconds = std::clamp(seconds, 0.0f, length);
    AudioSystem* s = AudioSystem::Current();
    if (s && s->GetMixer().IsActive(main_)) {
        s->GetMixer().Seek(main_, seconds);
    } else {
        pendingTime_ = seconds;
    }
}

void AudioSource::OnEnable() {
    // The clip test keeps an empty source from logging Play's missing-clip warning whenever it is
    // enabled.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    pendingTime_ = 0;
    if (StopVoices()) Record(AudioRecordKind::Stop, clip_ ? clip_->Name() : std::string());
}

void AudioSource::DumpFields(nlohmann::json& out) const {
    out["clip"] = clip_ ? clip_->Name() : std::string();
    out["playing"] = IsPlaying();
    out["volume"] = volume_;
    out["pitch"] = pitch_;
    out["loop"] = loop_;
    out["mute"] = mute_;
}

}  // namespace tb
