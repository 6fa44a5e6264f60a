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
    Output Process(float x);
    void Reset() { s1_ = s2_ = 0; }

private:
    int rate_;
    float k_ = 1.4142f;
    float a1_ = 0, a2_ = 0, a3_ = 0;
    float s1_ = 0, s2_ = 0;
};

}  // namespace tb::dsp
