#include "platform/audio/synth/Wavetable.h"

#include <cmath>

namespace tb::dsp {

Wavetable::Wavetable(const std::vector<float>& amplitudes, const std::vector<float>& phases, int size)
    : table_(static_cast<size_t>(size) + 1, 0.0f) {
    constexpr double kTwoPi = 6.283185307179586;
    for (size_t h = 0; h < amplitudes.size(); ++h) {
        const double offset = h < phases.size() ? phases[h] : 0.0;
        for (int i = 0; i < size; ++i) {
            table_[i] +=
                amplitudes[h] *
                static_cast<float>(std::sin(kTwoPi * static_cast<double>(h + 1) * i / size + offset));
        }
    }
    table_[size] = table_[0];  // the guard sample lets At interpolate without wrapping
}

float Wavetable::At(double phase) const {
    const auto size = static_cast<double>(table_.size() - 1);
    const double p = (phase - std::floor(phase)) * size;
    auto i = static_cast<size_t>(p);
    if (i >= table_.size() - 1) i = 0;  // a phase a hair under 1 can round up to the guard
    const auto frac = static_cast<float>(p - static_cast<double>(i));
    return table_[i] + (table_[i + 1] - table_[i]) * frac;
}

}  // namespace tb::dsp
