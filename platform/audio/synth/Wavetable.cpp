#include "platform/audio/synth/Wavetable.h"

#include <cmath>
#include <cstdint>

namespace tb::dsp {

Wavetable::Wavetable(const std::vector<float>& amplitudes, const std::vector<float>& phases, int size)
    : table_(static_cast<size_t>(size) + 1, 0.0f) {
    constexpr double kTwoPi = 6.283185307179586;
    for (size_t h = 0; h < amplitudes.size(); ++h) {
        const double offset = h < phases.size() ? phases[h] : 0.0;
        // A rotating phasor per harmonic: a table of dozens of harmonics is built without a
        // sine call per entry.
        const double w = kTwoPi * static_cast<double>(h + 1) / size;
        const double cw = std::cos(w), sw = std::sin(w);
        double c = std::cos(offset), s = std::sin(offset);
        for (int i = 0; i < size; ++i) {
            table_[i] += amplitudes[h] * static_cast<float>(s);
            const double nc = c * cw - s * sw;
            s = s * cw + c * sw;
            c = nc;
        }
    }
    table_[size] = table_[0];  // the guard sample lets At interpolate without wrapping
}

float Wavetable::At(double phase) const {
    const auto size = static_cast<double>(table_.size() - 1);
    // Truncation instead of floor, which is a library call on the baseline instruction set.
    double frac = phase - static_cast<double>(static_cast<int64_t>(phase));
    if (frac < 0) frac += 1;
    const double p = frac * size;
    auto i = static_cast<size_t>(p);
    if (i >= table_.size() - 1) i = 0;  // a phase a hair under 1 can round up to the guard
    const auto t = static_cast<float>(p - static_cast<double>(i));
    return table_[i] + (table_[i + 1] - table_[i]) * t;
}

}  // namespace tb::dsp
