#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tb {

// A sound in memory: float PCM, interleaved when stereo. Clips are immutable once made, which is
// what lets the mixer thread read a clip's samples while the main thread holds the clip.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 48000;

    // Bad data never fails: an unsupported channel count plays as mono, a non-positive rate as
    // 48 kHz, a stereo clip with a dangling sample loses it and non-finite samples become silence,
    // each with a log line.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels = 1,
                                             int sampleRate = kDefaultSampleRate);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    int64_t FrameCount() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    // Duration in seconds.
    float Length() const;
    const std::vector<float>& Samples() const { return samples_; }

    struct PrivateTag {};
    AudioClip(PrivateTag, std::string name, std::vector<float> samples, int channels, int sampleRate);

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace tb
