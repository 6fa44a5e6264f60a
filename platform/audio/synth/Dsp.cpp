#include "platform/audio/synth/Dsp.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/Biquad.h"

namespace tb::dsp {

namespace {
// Partials and bursts stop once their envelope is 80 dB down.
constexpr float kTail = 9.21f;  // ln(1e4)
// A gliding partial retunes its phasor this often; the pitch moves far too slowly to hear steps.
constexpr int kGlideBlock = 16;

// Calls run(bufferIndex, count) over the frames [start, start + length) of a buffer of `size`
// frames as contiguous runs: cut at the end, or wrapped round to the start.
template <class RunFn>
void ForRuns(int64_t size, int64_t start, int64_t length, bool wrap, RunFn&& run) {
    if (!wrap) {
        if (start < 0 || start >= size) return;
        run(start, std::min(length, size - start));
        return;
    }
    int64_t pos = ((start % size) + size) % size;
    for (int64_t done = 0; done < length;) {
        const int64_t n = std::min(length - done, size - pos);
        run(pos, n);
        done += n;
        pos = 0;
    }
}
}  // namespace

int64_t Frames(float seconds) {
    return std::max<int64_t>(1, static_cast<int64_t>(std::llround(static_cast<double>(seconds) * kRate)));
}

float Param(float value, float lo, float hi, float fallback) {
    return std::isfinite(value) ? std::clamp(value, lo, hi) : fallback;
}

namespace {

// A steady partial, four samples at a time: sin(phase + n w) by the recurrence
// s[n + 4] = 2 cos(4w) s[n] - s[n - 4] in four independent lanes (one multiply and one subtract
// per sample, and no chain of dependent operations from one sample to the next), and the envelope
// amp (d^n - (a d)^n) as two geometric series, which is the decay times the attack rising from zero.
// `decayed` and `attacking` are the two series' values at the first sample.
void RenderSteady(float* dst, int64_t length, double w, double phase, double decayed, double attacking,
                  double attackMul, double decayMul) {
    double cur[4], prev[4], e[4], f[4];
    for (int l = 0; l < 4; ++l) {
        cur[l] = std::sin(phase + l * w);
        prev[l] = std::sin(phase + (l - 4) * w);
        e[l] = decayed * std::pow(decayMul, l);
        f[l] = attacking * std::pow(attackMul * decayMul, l);
    }
    const double k = 2 * std::cos(4 * w);
    const double de = std::pow(decayMul, 4), df = std::pow(attackMul * decayMul, 4);
    int64_t i = 0;
    for (; i + 4 <= length; i += 4) {
        for (int l = 0; l < 4; ++l) {
            dst[i + l] = static_cast<float>(cur[l] * (e[l] - f[l]));
            const double next = k * cur[l] - prev[l];
            prev[l] = cur[l];
            cur[l] = next;
            e[l] *= de;
            f[l] *= df;
        }
    }
    for (int l = 0; i + l < length; ++l) dst[i + l] = static_cast<float>(cur[l] * (e[l] - f[l]));
}

// A gliding partial: a rotating phasor, retuned every few samples as the pitch moves. Once the
// glide has all but arrived (six time constants: within 0.25 %), the rest is a steady partial.
void RenderGlide(float* dst, int64_t length, const Tone& t, double attackMul, double decayMul) {
    const double glideFrames = std::max(t.glide, 1e-4f) * kRate;
    const double glideMul = std::exp(-kGlideBlock / glideFrames);
    const int64_t gliding =
        std::min(length, (static_cast<int64_t>(6 * glideFrames) / kGlideBlock + 1) * kGlideBlock);
    double glideLeft = 1;
    double c = std::cos(static_cast<double>(t.phase)), s = std::sin(static_cast<double>(t.phase));
    double attackLeft = 1, env = t.amp;
    for (int64_t i = 0; i < gliding; i += kGlideBlock) {
        const double f = t.endFreq + (t.freq - t.endFreq) * glideLeft;
        const double w = kTwoPi * f / kRate;
        const double cw = std::cos(w), sw = std::sin(w);
        glideLeft *= glideMul;
        const int64_t n = std::min<int64_t>(kGlideBlock, gliding - i);
        for (int64_t j = 0; j < n; ++j) {
            dst[i + j] = static_cast<float>(env * (1 - attackLeft) * s);
            const double nc = c * cw - s * sw;
            s = s * cw + c * sw;
            c = nc;
            attackLeft *= attackMul;
            env *= decayMul;
        }
    }
    if (gliding < length) {
        RenderSteady(dst + gliding, length - gliding, kTwoPi * t.endFreq / kRate, std::atan2(s, c), env,
                     env * attackLeft, attackMul, decayMul);
    }
}

}  // namespace

void AddTone(std::vector<float>& buf, int64_t start, const Tone& t, bool wrap) {
    const auto size = static_cast<int64_t>(buf.size());
    // Partials above the band would fold back as noise; dropping them is what a real body's
    // highest modes sound like at this rate anyway.
    if (size == 0 || t.amp == 0 || t.freq <= 0 || t.freq > 0.45f * kRate || t.endFreq > 0.45f * kRate) return;
    const float decay = std::max(t.decay, 1e-4f);
    const int64_t length =
        std::min<int64_t>(static_cast<int64_t>(kTail * decay * kRate) + 1, wrap ? size : size - start);
    if (length <= 0) return;
    const double attackMul = std::exp(-1.0 / (std::max(t.attack, 1e-5f) * kRate));
    const double decayMul = std::exp(-1.0 / (decay * kRate));

    // Rendered apart, then added: the tone's maths never has to know where the buffer wraps.
    thread_local std::vector<float> scratch;
    scratch.resize(static_cast<size_t>(length));
    if (t.endFreq > 0) {
        RenderGlide(scratch.data(), length, t, attackMul, decayMul);
    } else {
        RenderSteady(scratch.data(), length, kTwoPi * t.freq / kRate, t.phase, t.amp, t.amp, attackMul,
                     decayMul);
    }
    int64_t from = 0;
    ForRuns(size, start, length, wrap, [&](int64_t at, int64_t count) {
        for (int64_t k = 0; k < count; ++k) buf[at + k] += scratch[from + k];
        from += count;
    });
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
    ForRuns(size, start, length, wrap, [&](int64_t at, int64_t count) {
        float* out = buf.data() + at;
        for (int64_t k = 0; k < count; ++k) {
            float x = env * (1 - attackLeft) * Noise(rng);
            if (b.highpass > 0) x = hp.Process(x);
            if (b.lowpass > 0) x = lp.Process(x);
            out[k] += x;
            attackLeft *= attackMul;
            env *= decayMul;
        }
    });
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
