#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/Rng.h"

namespace tb::dsp {

constexpr int kRate = 48000;
constexpr float kPi = 3.14159265358979f;
constexpr double kTwoPi = 6.283185307179586;

inline float Noise(Rng& rng) {
    return rng.Value() * 2.0f - 1.0f;
}
int64_t Frames(float seconds);
// A float parameter with its bounds and the value to use when it is not a number.
float Param(float value, float lo, float hi, float fallback);
// In a loop every periodic part must fit a whole number of cycles: the nearest such frequency.
inline float WholeCycles(float hz, float seconds) {
    return std::max(1.0f, std::round(hz * seconds)) / seconds;
}

// A sine partial with a fast attack from zero and an exponential decay: the building block of
// every struck sound (modes of a plate, a bar, a string, a bubble). The frequency may glide
// exponentially from `freq` towards `endFreq`.
struct Tone {
    float freq = 440;
    float endFreq = 0;    // 0: constant
    float glide = 0.01f;  // time constant of the glide, seconds
    float amp = 1;
    float attack = 0.0005f;
    float decay = 0.1f;  // time constant, seconds
    float phase = 0;     // radians
};

// A burst of white noise shaped like a Tone and band-limited by optional high and low passes.
struct Burst {
    float amp = 1;
    float attack = 0.0001f;
    float decay = 0.002f;
    float highpass = 0;  // Hz; 0 for none
    float lowpass = 0;   // Hz; 0 for none
};

// Mixes into `buf` from frame `start`. With `wrap` the sound runs on past the end into the start,
// which is how event layers of loops are made seamless.
void AddTone(std::vector<float>& buf, int64_t start, const Tone& tone, bool wrap = false);
void AddBurst(std::vector<float>& buf, int64_t start, const Burst& burst, Rng& rng, bool wrap = false);

// A tone whose pitch follows `freqAt(u)` over its life (u from 0 to 1) inside a sin² envelope,
// so it starts and ends at silence whatever the curve. With `wrap` it runs on past the end into
// the start (event layers of loops); without, it is cut at the end.
// Both the tone and its envelope are rotating phasors; the pitch is asked for every 16 frames.
template <class FreqFn>
void AddCurve(std::vector<float>& buf, int64_t start, float seconds, float amp, FreqFn&& freqAt,
              bool wrap = true) {
    const int64_t n = Frames(seconds);
    const auto size = static_cast<int64_t>(buf.size());
    const double we = kPi / static_cast<double>(n);
    const double cwe = std::cos(we), swe = std::sin(we);
    double ec = 1, es = 0;  // sin(pi u) for the envelope
    double c = 1, s = 0;    // the tone, from phase 0
    double cw = 1, sw = 0;
    for (int64_t i = 0; i < n; ++i) {
        if (i % 16 == 0) {
            const float u = (static_cast<float>(i) + 8) / static_cast<float>(n);
            const double w = kTwoPi * std::min(freqAt(std::min(u, 1.0f)), 0.45f * kRate) / kRate;
            cw = std::cos(w);
            sw = std::sin(w);
        }
        if (wrap) {
            buf[(start + i) % size] += amp * static_cast<float>(es * es * s);
        } else if (start + i < size) {
            buf[start + i] += amp * static_cast<float>(es * es * s);
        }
        const double nc = c * cw - s * sw;
        s = s * cw + c * sw;
        c = nc;
        const double nec = ec * cwe - es * swe;
        es = es * cwe + ec * swe;
        ec = nec;
    }
}

// A smooth random control signal (a wander between random targets), for drifting filters.
class Wander {
public:
    Wander(Rng& rng, float minSeconds, float maxSeconds);
    // One step of one sample; values in [-1, 1].
    float Next();

private:
    Rng& rng_;
    float minFrames_, maxFrames_;
    float value_ = 0, target_ = 0, step_ = 0;
    int64_t left_ = 0;
};

}  // namespace tb::dsp
