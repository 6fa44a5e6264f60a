#pragma once

#include <vector>

namespace tb::dsp {

// One period of a band-limited waveform built from harmonic amplitudes, read back at any phase.
// Sustained tones (buzz, hum) come from here instead of dozens of oscillators per sample.
class Wavetable {
public:
    // amplitudes[0] is the fundamental; phases (optional, radians) per harmonic.
    explicit Wavetable(const std::vector<float>& amplitudes, const std::vector<float>& phases = {},
                       int size = 4096);
    // phase in cycles; any value, wrapped.
    float At(double phase) const;

private:
    std::vector<float> table_;
};

}  // namespace tb::dsp
