#include "platform/audio/synth/Dsp.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/Biquad.h"

namespace tb::dsp {

namespace {
// Partials and bursts stop once their envelope is 80 dB down.
constexpr float kTail = 9.21f;  // ln(1e4)

int64_t Index(int64_t i, int64_t size, bool wrap) {
    if (!wrap) return i >= 0 && i < size ? i : -1;
    i %= size;
    return i < 0 ? i + size : i;
}
}  // namespace

int64_t Frames(float seconds) {
    return std::max<int64_t>(1, static_cast<int64_t>(std::llround(static_cast<double>(seconds) * kRate)));
}

float Param(float value, float lo, float hi, float fallback) {
    return std::isfinite(value) ? std::clamp(value, lo, hi) : fallback;
}

void AddTone(std::vector<float>& buf, int64_t start, const Tone& t, bool wrap) {
    const auto size = static_cast<int64_t>(buf.size());
    // Partials above the band would fold back as noise; dropping them is what a real body's
    // highest modes sound like at this rate anyway.
    if (size == 0 || t.amp == 0 || t.freq <= 0 || t.freq > 0.45f * kRate || t.endFreq > 0.45f * kRate) return;
    const float decay = std::max(t.decay, 1e-4f);
    const auto length = static_cast<int64_t>(kTail * decay * kRate) + 1;
    const float attackMul = std::exp(-1.0f / (std::max(t.attack, 1e-5f) * kRate));
    const float decayMul = std::exp(-1.0f / (decay * kRate));
    float attackLeft = 1;  // 1 - attackLeft rises from 0: every partial starts from silence
    float env = t.amp;

    if (t.endFreq <= 0) {
        // Constant pitch: rotate a phasor instead of calling sin for every sample.
        const double w = kTwoPi * t.freq / kRate;
        const double cw = std::cos(w), sw = std::sin(w);
        double c = std::cos(static_cast<double>(t.phase)), s = std::sin(static_cast<double>(t.phase));
        for (int64_t i = 0; i < length; ++i) {
            const int64_t idx = Index(start + i, size, wrap);
            if (idx < 0) break;
            buf[idx] += env * (1 - attackLeft) * static_cast<float>(s);
            const double nc = c * cw - s * sw;
            s = s * cw + c * sw;
            c = nc;
            if ((i & 1023) == 1023) {
                const double norm = 1.0 / std::sqrt(c * c + s * s);
                c *= norm;
                s *= norm;
            }
            attackLeft *= attackMul;
            env *= decayMul;
        }
        return;
    }
    const float glideMul = std::exp(-1.0f / (std::max(t.glide, 1e-4f) * kRate));
    float glideLeft = 1;
    double phase = t.phase;
    for (int64_t i = 0; i < length; ++i) {
        const int64_t idx = Index(start + i, size, wrap);
        if (idx < 0) break;
        buf[idx] += env * (1 - attackLeft) * static_cast<float>(std::sin(phase));
        const float f = t.endFreq + (t.freq - t.endFreq) * glideLeft;
        phase += kTwoPi * f / kRate;
        glideLeft *= glideMul;
        attackLeft *= attackMul;
        env *= decayMul;
    }
}

void AddBurst(std::vector<float>& buf, int64_t start, const Burst& b, Rng& rng, bool wrap) {
    const auto size = static_cast<int64_t>(buf.size());
    if (size == 0 || b.amp == 0) return;
    const float decay = std::max(b.decay, 1e-5f);
    // Past the envelope the filters still ring a little; let that ring out too.
    const auto length = static_cast<int64_t>((kTail * decay + 0.003f) * kRate) + 1;
    const float attackMul = std::exp(-1.0f / (std::max(b.attack, 1e-5f) * kRate));
    const float decayMul = std::exp(-1.0f / (decay * kRate));
    Biquad hp = Biquad::HighPass(b.highpass > 0 ? b.highpass : 1.0f);
    Biquad lp = Biquad::LowPass(b.lowpass > 0 ? b.lowpass : 0.49f * kRate);
    float attackLeft = 1;
    float env = b.amp;
    for (int64_t i = 0; i < length; ++i) {
        const int64_t idx = Index(start + i, size, wrap);
        if (idx < 0) break;
        float x = env * (1 - attackLeft) * Noise(rng);
        if (b.highpass > 0) x = hp.Process(x);
        if (b.lowpass > 0) x = lp.Process(x);
        buf[idx] += x;
        attackLeft *= attackMul;
        env *= decayMul;
    }
}

Wander::Wander(Rng& rng, float minSeconds, float maxSeconds)
    : rng_(rng), minFrames_(minSeconds * kRate), maxFrames_(maxSeconds * kRate) {
    value_ = target_ = Noise(rng_);
}

float Wander::Next() {
    if (left_ <= 0) {
        target_ = Noise(rng_);
        left_ = std::max<int64_t>(1, static_cast<int64_t>(rng_.Range(minFrames_, maxFrames_)));
        step_ = (target_ - value_) / static_cast<float>(left_);
    }
    --left_;
    value_ += step_;
    return value_;
}

}  // namespace tb::dsp
