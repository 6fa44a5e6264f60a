#include "platform/audio/synth/StateVariableFilter.h"

#include <algorithm>
#include <cmath>

namespace tb::dsp {

StateVariableFilter::StateVariableFilter(float hz, float q, int rate) : rate_(rate) {
    Set(hz, q);
}

void StateVariableFilter::Set(float hz, float q) {
    const float f = std::clamp(hz, 5.0f, 0.45f * static_cast<float>(rate_));
    const float g = std::tan(3.14159265358979f * f / static_cast<float>(rate_));
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

StateVariableFilter::Output StateVariableFilter::Process(float x) {
    const float v3 = x - s2_;
    const float v1 = a1_ * s1_ + a2_ * v3;
    const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
    s1_ = 2 * v1 - s1_;
    s2_ = 2 * v2 - s2_;
    return {v2, v1, x - k_ * v1 - v2};
}

}  // namespace tb::dsp
