/*
 * Builds clips from raw samples, repairing the data before the object exists so that readers can
 * rely on one or two channels, a positive rate, whole frames and finite values. Length depends on
 * that, as it divides by the rate.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/base/Log.h"

namespace tb {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate) {
    if (channels != 1 && channels != 2) {
        LogWarning("AudioClip '", name, "': ", channels, " channels are not supported; playing it as mono");
        channels = 1;
    }
    if (sampleRate <= 0) {
        LogWarning("AudioClip '", name, "': sample rate ", sampleRate, " is invalid; using ",
                   kDefaultSampleRate);
        sampleRate = kDefaultSampleRate;
    }
    // Runs after the channel check, which rules out a zero divisor. Mono never leaves a remainder;
    // 5 stereo samples become 4, or 2 frames. A remainder also means that the vector is not empty,
    // as pop_back requires.
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        LogWarning("AudioClip '", name,
                   "': stereo data with an odd sample count; the last sample is dropped");
        samples.pop_back();
    }
    size_t bad = 0;
    for (float& s : samples) {
        if (!std::isfinite(s)) {
            s = 0;
            ++bad;
        }
    }
    if (bad) LogWarning("AudioClip '", name, "': ", bad, " non-finite samples replaced by silence");
    return std::make_shared<AudioClip>(PrivateTag{}, std::move(name), std::move(samples), channels,
                                       sampleRate);
}

AudioClip::AudioClip(PrivateTag, std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

float AudioClip::Length() const {
    // Divides in double and narrows last: 4800 frames at 48000 Hz give 0.1 s.
    return static_cast<float>(static_cast<double>(FrameCount()) / sampleRate_);
}

}  // namespace tb
