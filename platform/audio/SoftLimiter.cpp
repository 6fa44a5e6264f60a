#include "platform/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace tb {

SoftLimiter::SoftLimiter(int sampleRate, float releaseSeconds)
    // Within the look-ahead the gain closes all but e^-5 of the way, so the soft knee has almost
    // nothing left to round.
    : attack_(1.0f - std::exp(-5.0f / kLookAhead)),
      release_(std::exp(-1.0f / (std::max(releaseSeconds, 0.001f) * static_cast<float>(sampleRate)))) {
    wanted_.fill(1.0f);
}

float SoftLimiter::SoftClip(float x) {
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    // tanh has slope 1 at zero, so the curve leaves the straight line without a kink.
    const float room = 1.0f - kKnee;
    const float y = kKnee + room * std::tanh((a - kKnee) / room);
    return x < 0 ? -y : y;
}

void SoftLimiter::Process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float l = stereo[2 * i];
        float r = stereo[2 * i + 1];
        if (!std::isfinite(l)) l = 0;
        if (!std::isfinite(r)) r = 0;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        const float want = peak > kThreshold ? kThreshold / peak : 1.0f;

        // The oldest sample leaves the window and comes out; the new one takes its place.
        const float outL = delay_[2 * head_];
        const float outR = delay_[2 * head_ + 1];
        if (wanted_[head_] < 1.0f) --limiting_;
        delay_[2 * head_] = l;
        delay_[2 * head_ + 1] = r;
        wanted_[head_] = want;
        if (want < 1.0f) ++limiting_;
        head_ = head_ + 1 == kWindow ? 0 : head_ + 1;

        float target = 1.0f;
        if (limiting_ > 0) target = *std::min_element(wanted_.begin(), wanted_.end());
        gain_ += (target - gain_) * (target < gain_ ? attack_ : 1.0f - release_);

        stereo[2 * i] = SoftClip(outL * gain_);
        stereo[2 * i + 1] = SoftClip(outR * gain_);
    }
}

}  // namespace tb
