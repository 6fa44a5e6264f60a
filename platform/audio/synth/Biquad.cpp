/*
 * Turns a frequency, a Q and a sample rate into filter coefficients: each factory combines the
 * shared terms from Prepare and passes them to the private constructor.
 */
#include "platform/audio/synth/Biquad.h"

#include <algorithm>
#include <cmath>

namespace tb::dsp {

namespace {

struct Angles {
    float cosW;
    float alpha;
};

Angles Prepare(float hz, float q, int rate) {
    // At 48 kHz the frequency stops at 23520 Hz, so w stays below pi and alpha above zero.
    const float nyquistSafe = 0.49f * static_cast<float>(rate);
    const float f = std::clamp(hz, 1.0f, nyquistSafe);
    const float w = 2.0f * 3.14159265358979f * f / static_cast<float>(rate);
    return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.05f))};
}

}  // namespace

// Dividing by a0 once here spares Process that term; a0 is 1 + alpha in all three designs, so it
// is never zero.
Biquad::Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::LowPass(float hz, float q, int rate) {
    const Angles a = Prepare(hz, q, rate);
    const float k = (1 - a.cosW) / 2;
    return Biquad(k, 1 - a.cosW, k, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha);
}

Biquad Biquad::HighPass(float hz, float q, int rate) {
    const Angles a = Prepare(hz, q, rate);
    const float k = (1 + a.cosW) / 2;
    return Biquad(k, -(1 + a.cosW), k, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha);
}

Biquad Biquad::BandPass(float hz, float q, int rate) {
    const Angles a = Prepare(hz, q, rate);
    return Biquad(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha);
}

}  // namespace tb::dsp
