#pragma once

namespace tb::dsp {

// A second-order filter section (the usual cookbook designs), transposed direct form II.
class Biquad {
public:
    static Biquad LowPass(float hz, float q = 0.7071f, int rate = 48000);
    static Biquad HighPass(float hz, float q = 0.7071f, int rate = 48000);
    // Unity gain at the centre frequency.
    static Biquad BandPass(float hz, float q = 1.0f, int rate = 48000);

    float Process(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    void Reset() { z1_ = z2_ = 0; }

private:
    Biquad(float b0, float b1, float b2, float a0, float a1, float a2);

    float b0_, b1_, b2_, a1_, a2_;
    float z1_ = 0, z2_ = 0;
};

}  // namespace tb::dsp
