#pragma once

namespace tb::dsp {

// A trapezoidal state-variable filter: stays stable and quiet while its cutoff moves every few
// samples, which is what the swelling and wandering noise textures need.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    explicit StateVariableFilter(float hz = 1000, float q = 0.7071f, int rate = 48000);
    void Set(float hz, float q);
    Output Process(float x) {
        const float v3 = x - s2_;
        const float v1 = a1_ * s1_ + a2_ * v3;
        const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2 * v1 - s1_;
        s2_ = 2 * v2 - s2_;
        return {v2, v1, x - k_ * v1 - v2};
    }
    void Reset() { s1_ = s2_ = 0; }

private:
    int rate_;
    float k_ = 1.4142f;
    float a1_ = 0, a2_ = 0, a3_ = 0;
    float s1_ = 0, s2_ = 0;
};

}  // namespace tb::dsp
