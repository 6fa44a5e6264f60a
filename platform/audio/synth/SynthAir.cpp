// Air, water and rubber: a balloon bursting, a bubble, a plunger letting go, a squeak, a breath
// and the hiss of a spray.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/LoopBed.h"
#include "platform/audio/synth/StateVariableFilter.h"
#include "platform/audio/synth/Synth.h"
#include "platform/audio/synth/Wavetable.h"

namespace tb::Synth {

using namespace tb::dsp;

std::shared_ptr<AudioClip> BalloonPop(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    std::vector<float> s(Frames(p.seconds > 0 ? Param(p.seconds, 0.1f, 3, 0.5f) : 0.5f));
    // The skin tears all at once: a hard, broadband crack, brightest for a small balloon ...
    AddBurst(s, 0,
             {.amp = 1,
              .attack = 0.00005f,
              .decay = 0.005f + 0.006f * size,
              .highpass = 300,
              .lowpass = (9000 - 3000 * size) * std::min(pitch, 1.5f)},
             rng);
    // ... the air inside jumps out in one push, low enough to thump yet within a phone's reach ...
    AddTone(s, 0,
            {.freq = (260 - 100 * size) * pitch,
             .endFreq = (170 - 60 * size) * pitch,
             .glide = 0.012f,
             .amp = 0.35f,
             .attack = 0.0006f,
             .decay = 0.025f + 0.025f * size});
    // ... the room answers, and scraps of rubber flap.
    AddBurst(
        s, Frames(0.004f),
        {.amp = 0.18f, .attack = 0.003f, .decay = 0.05f + 0.06f * size, .highpass = 200, .lowpass = 3500},
        rng);
    const int flaps = rng.Range(2, 5);
    for (int i = 0; i < flaps; ++i) {
        AddBurst(s, Frames(rng.Range(0.01f, 0.06f)),
                 {.amp = 0.1f, .attack = 0.0002f, .decay = 0.002f, .highpass = 600, .lowpass = 4000}, rng);
    }
    return FinishOneShot(NameOr(p.name, "balloon.pop"), std::move(s));
}

std::shared_ptr<AudioClip> Bang(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    std::vector<float> s(Frames(p.seconds > 0 ? Param(p.seconds, 0.2f, 4, 1.2f) : 0.8f + 0.8f * size));
    // A small charge going off: the blast's crack, broadband and over in a few milliseconds ...
    AddBurst(s, 0,
             {.amp = 1,
              .attack = 0.00005f,
              .decay = 0.006f + 0.01f * size,
              .highpass = 120,
              .lowpass = (8000 - 3000 * size) * std::min(pitch, 1.5f)},
             rng);
    // ... the push of air, a thump that falls as it spreads (kept above 45 Hz, where a phone
    // still plays something) ...
    AddTone(s, 0,
            {.freq = (120 - 50 * size) * pitch,
             .endFreq = (58 - 12 * size) * pitch,
             .glide = 0.04f,
             .amp = 0.85f,
             .attack = 0.0008f,
             .decay = 0.09f + 0.12f * size});
    // ... its rumble rolling off the walls ...
    AddBurst(s, Frames(0.006f),
             {.amp = 0.4f, .attack = 0.012f, .decay = 0.18f + 0.3f * size, .highpass = 40, .lowpass = 900},
             rng);
    // ... and bits coming down.
    const int bits = rng.Range(4, 9);
    for (int i = 0; i < bits; ++i) {
        AddBurst(s, Frames(rng.Range(0.06f, 0.35f + 0.3f * size)),
                 {.amp = rng.Range(0.04f, 0.1f),
                  .attack = 0.0002f,
                  .decay = 0.0025f,
                  .highpass = 1200,
                  .lowpass = 6000},
                 rng);
    }
    return FinishOneShot(NameOr(p.name, "bang"), std::move(s));
}

std::shared_ptr<AudioClip> Bubble(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 8, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float wet = Param(p.wetness, 0, 1, 0.3f);
    std::vector<float> s(Frames(p.seconds > 0 ? Param(p.seconds, 0.04f, 2, 0.15f) : 0.1f + 0.1f * size));
    // A bubble rings at the pitch its size gives it (the smaller, the higher), rising as it nears
    // the surface; a smaller one often follows it up.
    const float f = (1600 - 1100 * size) * pitch * rng.Range(0.9f, 1.1f);
    AddTone(s, 0,
            {.freq = f,
             .endFreq = f * (1.3f + 0.3f * rng.Value()),
             .glide = 0.03f + 0.03f * size,
             .amp = 1,
             .attack = 0.0015f,
             .decay = 0.02f + 0.03f * size});
    if (rng.Value() < 0.5f) {
        const float g = f * rng.Range(1.5f, 2.2f);
        AddTone(s, Frames(rng.Range(0.02f, 0.05f)),
                {.freq = g,
                 .endFreq = g * 1.4f,
                 .glide = 0.02f,
                 .amp = 0.35f,
                 .attack = 0.001f,
                 .decay = 0.012f});
    }
    if (wet > 0) {
        AddBurst(s, 0,
                 {.amp = 0.2f * wet, .attack = 0.001f, .decay = 0.015f, .highpass = 800, .lowpass = 5000},
                 rng);
    }
    return FinishOneShot(NameOr(p.name, "bubble"), std::move(s));
}

std::shared_ptr<AudioClip> PlungerThunk(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float wet = Param(p.wetness, 0, 1, 0.3f);
    std::vector<float> s(Frames(p.seconds > 0 ? Param(p.seconds, 0.1f, 2, 0.3f) : 0.3f));
    // The cup lets go and air rushes in under it: a hollow "thwop" that drops onto its pitch.
    const float f = (320 - 150 * size) * pitch * rng.Range(0.95f, 1.05f);
    AddTone(s, 0,
            {.freq = f * 1.8f,
             .endFreq = f,
             .glide = 0.012f,
             .amp = 1,
             .attack = 0.002f,
             .decay = 0.045f + 0.03f * size});
    AddTone(s, 0,
            {.freq = f * 3.1f,
             .endFreq = f * 2.2f,
             .glide = 0.01f,
             .amp = 0.45f,
             .attack = 0.001f,
             .decay = 0.02f});
    AddBurst(s, 0, {.amp = 0.45f, .attack = 0.001f, .decay = 0.02f, .highpass = 250, .lowpass = 1800}, rng);
    if (wet > 0) {
        // A wet cup squelches as the seal breaks.
        AddBurst(s, Frames(0.008f),
                 {.amp = 0.3f * wet, .attack = 0.002f, .decay = 0.03f, .highpass = 400, .lowpass = 2500},
                 rng);
        AddTone(s, Frames(0.006f),
                {.freq = f * 4,
                 .endFreq = f * 5.5f,
                 .glide = 0.015f,
                 .amp = 0.25f * wet,
                 .attack = 0.001f,
                 .decay = 0.02f});
    }
    // The handle knocks against the cup.
    AddTone(s, Frames(0.02f), {.freq = 420 * pitch, .amp = 0.2f, .attack = 0.0005f, .decay = 0.025f});
    return FinishOneShot(NameOr(p.name, "plunger.thunk"), std::move(s));
}

std::shared_ptr<AudioClip> Squeak(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float wet = Param(p.wetness, 0, 1, 0.3f);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.05f, 3, 0.28f) : 0.28f;
    std::vector<float> s(Frames(seconds));
    // Rubber dragged in a stick-slip: a buzzy tone that rises and settles, rough with jitter, heard
    // through the toy's hollow.
    const float f0 = (900 - 400 * size) * pitch * rng.Range(0.95f, 1.05f);
    std::vector<float> amps, phases;
    for (int n = 1; static_cast<float>(n) * f0 * 1.7f < 12000 && n <= 12; ++n) {
        amps.push_back(1.0f / std::pow(static_cast<float>(n), 0.8f));
        phases.push_back(rng.Range(0.0f, 2 * kPi));
    }
    const Wavetable wave(amps, phases);
    StateVariableFilter body(2200 * pitch / (0.6f + 0.8f * size), 1.2f);
    Biquad air = Biquad::HighPass(2500);
    Wander jitter(rng, 0.004f, 0.012f);
    const float rise = rng.Range(0.45f, 0.7f);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float u = t / seconds;
        const float f = f0 * std::pow(2.0f, rise * std::sin(kPi * std::pow(u, 0.6f)) - 0.1f) *
                        (1 + 0.03f * jitter.Next());
        phase += f / kRate;
        const float env = (1 - std::exp(-t / 0.01f)) * (u < 0.8f ? 1.0f : std::pow((1 - u) / 0.2f, 1.5f));
        const float x = wave.At(phase);
        s[i] = env * (0.6f * body.Process(x).band + 0.4f * x + 0.15f * wet * air.Process(Noise(rng)));
    }
    return FinishOneShot(NameOr(p.name, "squeak"), std::move(s));
}

std::shared_ptr<AudioClip> Breath(const BreathParams& p) {
    Rng rng(p.seed);
    const bool out = p.exhale;
    const float size = Param(p.size, 0, 1, 0.5f);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.5f, 12, 3) : (out ? 4.0f : 3.0f);
    std::vector<float> s(Frames(seconds));
    // Air through the mouth: noise shaped by its resonances, brighter and thinner breathing in,
    // warmer and rounder breathing out, swelling and fading over the breath; a deeper breath opens
    // the mouth wider and sounds lower.
    const float open = 1.15f - 0.3f * size;
    StateVariableFilter low((out ? 700.0f : 1100.0f) * open, 1.8f),
        high((out ? 1500.0f : 2600.0f) * open, 2.2f);
    Biquad hiss = Biquad::HighPass(3000);
    Wander gust(rng, 0.15f, 0.4f);
    float env = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((i & 15) == 0) {
            // Breathing in swells to its peak past the middle; breathing out peaks early and lets
            // go. A swell over seconds: read every 16 frames.
            const float u = std::min(static_cast<float>(i + 8) / static_cast<float>(s.size()), 1.0f);
            const float arch = std::max(0.0f, std::sin(kPi * std::pow(u, out ? 0.55f : 1.4f)));
            env = std::pow(arch, out ? 1.2f : 1.5f);
        }
        const float x = Noise(rng);
        const float y = 0.6f * low.Process(x).band + 0.4f * high.Process(x).band +
                        (out ? 0.05f : 0.15f) * hiss.Process(x);
        s[i] = y * env * (0.9f + 0.1f * gust.Next());
    }
    return FinishOneShot(NameOr(p.name, out ? "breath.out" : "breath.in"), std::move(s));
}

std::shared_ptr<AudioClip> Hiss(const TextureParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float wet = Param(p.wetness, 0, 1, 0.3f);
    const float flow = Param(p.speed, 0, 1, 0.5f);
    const float seconds = Param(p.seconds, 0.5f, 20, 2);
    const int64_t length = Frames(seconds);
    // A spray under pressure: a hard band of hiss (higher for a fine nozzle, wider the harder it
    // flows), a roar under it for a big one, wavering with the flow.
    const float centre = 5200 * pitch / (0.6f + 0.8f * size);
    StateVariableFilter band(centre, 0.9f), roar(400 * pitch, 0.7f);
    Biquad air = Biquad::HighPass(2500);
    Wander waver(rng, 0.03f, 0.12f), swell(rng, 0.3f, 1.0f);
    int64_t n = 0;
    float w = 0;
    std::vector<float> s = MakeLoopBed(length, [&](float) {
        w = waver.Next();
        if ((n++ & 15) == 0) band.Set(centre * (1 + 0.08f * w), 0.9f - 0.4f * flow);
        const float x = Noise(rng);
        const float y = band.Process(x).band + (0.2f + 0.3f * flow) * (1.2f - 0.8f * size) * air.Process(x) +
                        size * 0.9f * roar.Process(x).low;
        return y * (1 + 0.06f * swell.Next());
    });
    ScaleToRms(s, 0.1f);
    if (wet > 0) {
        // A wet spray sputters: droplets spat out with the air.
        std::vector<float> drops(s.size());
        const int count = static_cast<int>(seconds * 60 * wet);
        for (int i = 0; i < count; ++i) {
            AddBurst(drops, rng.Range(0, static_cast<int>(length)),
                     {.amp = rng.Range(0.1f, 0.5f),
                      .attack = 0.00003f,
                      .decay = rng.Range(0.0003f, 0.0015f),
                      .highpass = 1500,
                      .lowpass = 12000},
                     rng, true);
        }
        Mix(s, drops);
    }
    return FinishLoop(NameOr(p.name, "hiss"), std::move(s));
}

}  // namespace tb::Synth
