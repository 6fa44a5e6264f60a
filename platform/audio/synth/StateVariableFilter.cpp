/*
 * Derives the coefficients Process uses; Set leaves the filter's state alone, so the cutoff can
 * move mid-signal.
 */
#include "platform/audio/synth/StateVariableFilter.h"

#include <algorithm>
#include <cmath>

namespace tb::dsp {

StateVariableFilter::StateVariableFilter(float hz, float q, int rate) : rate_(rate) {
    Set(hz, q);
}

void StateVariableFilter::Set(float hz, float q) {
    // Staying below half the rate keeps the tangent finite and positive.
    const float f = std::clamp(hz, 5.0f, 0.45f * static_cast<float>(rate_));
    const float g = std::tan(3.14159265358979f * f / static_cast<float>(rate_));
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

}  // namespace tb::dsp
