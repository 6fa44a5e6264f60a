// The telephone: a desk phone's bell and the tone pairs of its keys.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/Synth.h"

namespace tb::Synth {

using namespace tb::dsp;

namespace {

// A mode of a bell: a two-pole resonator that each stroke of the hammer sets ringing again, so
// strokes add to the ring that is there instead of starting partials afresh.
struct Resonator {
    double c1, c2, y1 = 0, y2 = 0;
    Resonator(float hz, float decay) {
        const double r = std::exp(-1.0 / (static_cast<double>(decay) * kRate));
        c1 = 2 * r * std::cos(kTwoPi * hz / kRate);
        c2 = -r * r;
    }
    float Process(float x) {
        const double y = x + c1 * y1 + c2 * y2;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }
};

}  // namespace

std::shared_ptr<AudioClip> PhoneRing(const RingParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.25f, 4, 1);
    const float ringing = Param(p.seconds, 0.2f, 10, 1.6f);
    std::vector<float> s(Frames(ringing + 0.9f));
    // Two bells a little apart in pitch and a hammer between them, striking each in turn about
    // twenty times a second; the bells ring on after the hammer stops.
    const float ratios[] = {1, 2.0f, 2.42f, 3.0f, 4.2f};
    const float amps[] = {1, 0.5f, 0.35f, 0.25f, 0.12f};
    std::vector<float> strokes[2] = {std::vector<float>(s.size()), std::vector<float>(s.size())};
    const float rate = 20 * rng.Range(0.95f, 1.05f);
    int bell = 0;
    for (float t = 0; t < ringing; t += 1 / rate) {
        const int64_t at = Frames(std::max(0.0f, t + rng.Range(-0.002f, 0.002f)));
        AddBurst(strokes[bell], at,
                 {.amp = rng.Range(0.8f, 1.0f), .attack = 0.00005f, .decay = 0.0004f, .lowpass = 6000}, rng);
        bell = 1 - bell;
    }
    const float hum[2] = {880 * pitch * rng.Range(0.98f, 1.02f), 990 * pitch * rng.Range(0.98f, 1.02f)};
    for (int b = 0; b < 2; ++b) {
        for (int k = 0; k < 5; ++k) {
            if (hum[b] * ratios[k] > 0.45f * kRate) continue;
            Resonator mode(hum[b] * ratios[k], 0.35f / (1 + 0.6f * static_cast<float>(k)));
            // The resonator's gain grows with its ring; this keeps the modes at their share.
            const float gain = amps[k] * 0.02f * (1 + 0.6f * static_cast<float>(k));
            for (size_t i = 0; i < s.size(); ++i) s[i] += gain * mode.Process(strokes[b][i]);
        }
        // The hammer's own clack.
        for (size_t i = 0; i < s.size(); ++i) s[i] += 0.05f * strokes[b][i];
    }
    return FinishOneShot(NameOr(p.name, "phone.ring"), std::move(s));
}

std::shared_ptr<AudioClip> KeyBeep(const BeepParams& p) {
    Rng rng(p.seed);
    const float seconds = Param(p.seconds, 0.03f, 2, 0.15f);
    std::vector<float> s(Frames(seconds));
    // The telephone keypad's tone pairs: a row tone and a column tone sounding together.
    static constexpr char kKeys[] = "123456789*0#";
    const float rows[] = {697, 770, 852, 941};
    const float cols[] = {1209, 1336, 1477};
    const char* at = std::find(kKeys, kKeys + 12, p.key);
    float tones[2] = {1000, 0};
    if (at != kKeys + 12) {
        const auto index = static_cast<int>(at - kKeys);
        tones[0] = rows[index / 3];
        tones[1] = cols[index % 3];
    }
    for (float f : tones) {
        if (f <= 0) continue;
        const double w = kTwoPi * f / kRate;
        const double phase = rng.Range(0.0f, 2 * kPi);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] += 0.5f * static_cast<float>(std::sin(phase + w * static_cast<double>(i)));
    }
    // A short ramp at each end, so the tone neither clicks on nor off.
    FadeIn(s, Frames(0.004f));
    FadeOut(s, Frames(0.006f));
    return FinishOneShot(NameOr(p.name, "key.beep"), std::move(s));
}

}  // namespace tb::Synth
