#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioRecordEntry.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Component.h"

namespace tb {

class AudioClip;
class AudioSystem;

// Plays clips from a scene object: one main voice (Play, with loop, time and pause) plus any
// number of overlapping one-shots. The mix is 2D: spatial blend is kept for the scene's sake and
// has no effect.
//
// - Volume, pitch and mute apply at once to the main voice and to the one-shots still sounding.
// - Stop and Pause act on the one-shots too, so stopping a toy's source silences all of it.
// - Play on a paused source resumes it; Play on a playing source restarts the clip.
// - IsPlaying is true while the main voice or any one-shot sounds, and false while paused.
// - Disabling or destroying the source, or deactivating its object, stops every voice it started;
//   a disabled source plays nothing (it logs once).
// - playOnAwake (on by default) plays the clip each time the source is enabled.
// - Without an installed AudioSystem nothing plays, with one log line.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A different clip stops the main voice; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // playback rate, 0..8
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend) { spatialBlend_ = blend; }

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();

    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Position of the main clip in seconds. Set while stopped, it is where the next Play starts.
    float Time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    struct OneShot {
        VoiceId id;
        float scale;
        std::string clip;
    };

    AudioSystem* System(const char* action) const;
    bool CanPlay(const char* action) const;
    float Gain(float scale) const;
    void Prune() const;
    bool StopVoices();
    void Record(AudioRecordKind kind, const std::string& clip, float scale = 1) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    float spatialBlend_ = 0;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool paused_ = false;
    float pendingTime_ = 0;
    VoiceId main_ = 0;
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace tb
