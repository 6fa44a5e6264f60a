// Air and electricity: a whoosh, a buzz and a hum; and the wet squish of a squeezed toy.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/LoopBed.h"
#include "platform/audio/synth/StateVariableFilter.h"
#include "platform/audio/synth/Synth.h"
#include "platform/audio/synth/Wavetable.h"

namespace tb::Synth {

using namespace tb::dsp;

std::shared_ptr<AudioClip> Whoosh(const WhooshParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float seconds = Param(p.seconds, 0.1f, 5, 0.6f);
    std::vector<float> s(Frames(seconds));
    // Air torn past the ear: a band of noise that sweeps up as the object nears and back down as
    // it leaves, louder in the middle, with the flutter of turbulence.
    StateVariableFilter band(300 * pitch, 1.1f);
    StateVariableFilter body(400 * pitch, 0.7f);
    const float flutterHz = rng.Range(9.0f, 14.0f);
    const float flutterPhase = rng.Range(0.0f, 2 * kPi);
    for (size_t i = 0; i < s.size(); ++i) {
        const float u = std::pow(static_cast<float>(i) / static_cast<float>(s.size()), 0.8f);
        const float shape = std::sin(kPi * u);
        if ((i & 15) == 0) band.Set(300 * pitch * std::pow(9.0f, std::pow(shape, 1.5f)), 1.1f);
        const float t = static_cast<float>(i) / kRate;
        const float flutter = 1 + 0.12f * std::sin(2 * kPi * flutterHz * t + flutterPhase);
        const float x = Noise(rng);
        s[i] = (band.Process(x).band + 0.3f * body.Process(x).low) * shape * shape * flutter;
    }
    return FinishOneShot(NameOr(p.name, "whoosh"), std::move(s));
}

std::shared_ptr<AudioClip> Buzz(const ToneParams& p) {
    Rng rng(p.seed);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.05f, 20, 0.5f) : 0.5f;
    float f = p.frequency > 0 ? Param(p.frequency, 30, 2000, 150) : 150.0f;
    float vibratoHz = 5.5f;
    if (p.loop) {
        f = WholeCycles(f, seconds);
        vibratoHz = WholeCycles(vibratoHz, seconds);
    }
    // A buzzer: a bright, square-leaning wave (odd harmonics strong) with the two resonances of
    // its little housing.
    std::vector<float> amps;
    for (int h = 1; static_cast<float>(h) * f < 9000; ++h) {
        const float hz = static_cast<float>(h) * f;
        const float housing = 1 + 1.8f * std::exp(-std::pow((hz - 1400) / 500, 2.0f)) +
                              1.2f * std::exp(-std::pow((hz - 3100) / 700, 2.0f));
        amps.push_back((h % 2 ? 1.0f : 0.45f) / static_cast<float>(h) * housing);
    }
    const Wavetable wave(amps);
    std::vector<float> s(Frames(seconds));
    double phase = 0;
    const float vibratoPhase = rng.Range(0.0f, 2 * kPi);
    double step = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((i & 15) == 0) {
            const float t = static_cast<float>(i + 8) / kRate;  // the middle of the block
            step = f * (1 + 0.003f * std::sin(2 * kPi * vibratoHz * t + vibratoPhase)) / kRate;
        }
        s[i] = wave.At(phase);
        phase += step;
    }
    if (p.loop) return FinishLoop(NameOr(p.name, "buzz"), std::move(s));
    FadeIn(s, Frames(0.008f));
    FadeOut(s, Frames(0.04f));
    return FinishOneShot(NameOr(p.name, "buzz"), std::move(s));
}

std::shared_ptr<AudioClip> Hum(const ToneParams& p) {
    Rng rng(p.seed);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.2f, 30, 4) : 4.0f;
    float f = p.frequency > 0 ? Param(p.frequency, 30, 1000, 100) : 100.0f;
    float beatHz = 0.6f;
    float swellHz = 0.4f;
    if (p.loop) {
        f = WholeCycles(f, seconds);
        beatHz = WholeCycles(beatHz, seconds);
        swellHz = WholeCycles(swellHz, seconds);
    }
    // A motor or a transformer: a few warm harmonics, and a second, slightly sharp voice whose
    // beating and a slow swell keep it alive.
    const std::vector<float> amps = {1, 0.55f, 0.3f, 0.22f, 0.12f, 0.08f, 0.05f, 0.03f};
    std::vector<float> phases;
    for (size_t h = 0; h < amps.size(); ++h) phases.push_back(rng.Range(0.0f, 2 * kPi));
    const Wavetable wave(amps, phases);
    std::vector<float> s(Frames(seconds));
    const float swellPhase = rng.Range(0.0f, 2 * kPi);
    float swell = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        if ((i & 15) == 0)
            swell = 1 + 0.08f * std::sin(2 * kPi * swellHz * static_cast<float>(t) + swellPhase);
        s[i] = (wave.At(f * t) + 0.35f * wave.At((f + beatHz) * t + 0.25)) * swell;
    }
    if (p.loop) return FinishLoop(NameOr(p.name, "hum"), std::move(s));
    FadeIn(s, Frames(0.05f));
    FadeOut(s, Frames(0.1f));
    return FinishOneShot(NameOr(p.name, "hum"), std::move(s));
}

std::shared_ptr<AudioClip> Squish(const SquishParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float wet = Param(p.wetness, 0, 1, 0.6f);
    const float seconds = Param(p.seconds, 0.3f, 20, 1.6f);
    const int64_t length = Frames(seconds);

    // The squeeze: a narrow band of noise whose centre moves with the pressure, over a low
    // groan; the pressure curve repeats with the loop.
    float phases[4];
    for (float& ph : phases) ph = rng.Range(0.0f, 2 * kPi);
    auto pressure = [&](float t) {
        const float w = 2 * kPi * t / seconds;
        return 0.5f * std::sin(w + phases[0]) + 0.3f * std::sin(2 * w + phases[1]) +
               0.2f * std::sin(3 * w + phases[2]);
    };
    StateVariableFilter band(520 * pitch, 2.5f + 5 * wet);
    StateVariableFilter groan(220 * pitch, 0.8f);
    StateVariableFilter damp(2500 * pitch, 0.7f);  // wet things are dull: nothing hisses
    int64_t n = 0;
    float m = 0, level = 0;
    std::vector<float> s = MakeLoopBed(length, [&](float t) {
        // The squeeze changes over a fraction of a second: every 16 frames is plenty.
        if ((n++ & 15) == 0) {
            m = pressure(t);
            level = 0.55f + 0.45f * (0.5f + 0.5f * std::sin(4 * kPi * t / seconds + phases[3]));
            band.Set(520 * pitch * std::pow(2.0f, 1.1f * m), 2.5f + 5 * wet);
        }
        const float x = Noise(rng);
        return damp.Process(band.Process(x).band * level).low +
               0.6f * groan.Process(x).low * (0.6f + 0.4f * m);
    });
    ScaleToRms(s, 0.12f);

    // Air pockets giving way: small bubbles and sticky little clicks.
    std::vector<float> events(s.size());
    const int bubbles = static_cast<int>(seconds * (10 + 45 * wet));
    for (int i = 0; i < bubbles; ++i) {
        const int64_t at = rng.Range(0, static_cast<int>(length));
        const float fb = rng.Range(500.0f, 1700.0f) * pitch;
        AddTone(events, at,
                {.freq = fb,
                 .endFreq = fb * rng.Range(1.3f, 1.9f),
                 .glide = rng.Range(0.006f, 0.02f),
                 .amp = rng.Range(0.1f, 0.45f) * (0.3f + wet),
                 .attack = 0.0008f,
                 .decay = rng.Range(0.005f, 0.014f)},
                true);
        if (rng.Value() < 0.4f) {
            AddBurst(events, at,
                     {.amp = 0.2f, .attack = 0.0003f, .decay = 0.002f, .highpass = 800, .lowpass = 5000}, rng,
                     true);
        }
    }
    Mix(s, events);
    return FinishLoop(NameOr(p.name, "squish"), std::move(s));
}

}  // namespace tb::Synth
