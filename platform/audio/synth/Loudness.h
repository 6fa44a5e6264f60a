#pragma once

#include <cmath>
#include <vector>

namespace tb::dsp {

// How loud a sound seems, for setting levels across the catalogue. The signal is K-weighted (the
// loudness meters' ear: a gentle high shelf from about 1.5 kHz and a roll-off below about
// 40 Hz), and its mean square is read in dB (LUFS-like: −0.691 + 10·log10).
//   One-shots: the loudest 125 ms window (a sound level meter's "fast" time), so a short tick
//     counts its energy over the window as the ear sums it, and a long, fading note its attack.
//   Loops and ambiences: the whole loop, played round once first so the filters are settled at
//     the seam.
// Silence reads as −120.
float OneShotLoudness(const std::vector<float>& samples);
float LoopLoudness(const std::vector<float>& samples);

inline float ToDb(float gain) {
    return gain > 1e-6f ? 20.0f * std::log10(gain) : -120.0f;
}

}  // namespace tb::dsp
