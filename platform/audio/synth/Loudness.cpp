#include "platform/audio/synth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/synth/Dsp.h"

namespace tb::dsp {

namespace {

// The two K-weighting stages at 48 kHz, as the loudness standard gives them.
struct Stage {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Process(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

struct KWeighting {
    Stage shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Stage highPass{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    double Process(double x) { return highPass.Process(shelf.Process(x)); }
};

float MeanSquareToDb(double ms) {
    return ms > 1e-12 ? static_cast<float>(-0.691 + 10.0 * std::log10(ms)) : -120.0f;
}

}  // namespace

float OneShotLoudness(const std::vector<float>& samples) {
    if (samples.empty()) return -120.0f;
    const auto window = static_cast<size_t>(0.125 * kRate);
    KWeighting k;
    // Squares of the weighted signal, with a window of silence after the end so the tail's window
    // is as long as any other.
    std::vector<double> sq(samples.size() + window);
    for (size_t i = 0; i < sq.size(); ++i) {
        const double y = k.Process(i < samples.size() ? samples[i] : 0.0f);
        sq[i] = y * y;
    }
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < sq.size(); ++i) {
        sum += sq[i];
        if (i >= window) sum -= sq[i - window];
        loudest = std::max(loudest, sum);
    }
    return MeanSquareToDb(loudest / static_cast<double>(window));
}

float LoopLoudness(const std::vector<float>& samples) {
    if (samples.empty()) return -120.0f;
    KWeighting k;
    for (float v : samples) k.Process(v);
    double sum = 0;
    for (float v : samples) {
        const double y = k.Process(v);
        sum += y * y;
    }
    return MeanSquareToDb(sum / static_cast<double>(samples.size()));
}

}  // namespace tb::dsp
