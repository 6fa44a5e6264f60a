#pragma once

#include <array>

namespace tb {

// The mix bus's last stage. A look-ahead peak limiter sees each peak 1 ms before it is played and
// turns the whole mix down smoothly in time for it, so a pile of overlapping pops gets quieter for
// a moment instead of having its peaks squared off; a soft knee after it rounds what is left, so
// the output never reaches full scale. Below the threshold the signal passes unchanged (delayed
// by the look-ahead). Fixed buffers: it runs in the audio callback.
class SoftLimiter {
public:
    static constexpr float kThreshold = 0.9f;
    static constexpr float kKnee = 0.75f;
    static constexpr int kLookAhead = 48;

    explicit SoftLimiter(int sampleRate = 48000, float releaseSeconds = 0.12f);

    // Interleaved stereo, in place.
    void Process(float* stereo, int frames);
    // The gain applied to the last frame (1 when not limiting).
    float CurrentGain() const { return gain_; }

    static float SoftClip(float x);

private:
    static constexpr int kWindow = kLookAhead + 1;

    float attack_;
    float release_;
    float gain_ = 1;
    // The look-ahead delay (interleaved) and the gain each sample in it asks for.
    std::array<float, 2 * kWindow> delay_{};
    std::array<float, kWindow> wanted_{};
    int head_ = 0;
    int limiting_ = 0;  // samples in the window that ask for less than unity
};

}  // namespace tb
