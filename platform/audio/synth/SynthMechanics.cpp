// Hard things meeting: a metal clink, a plate smashing, dice in a tray, jaws snapping shut and the
// teeth of a zipper.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/StateVariableFilter.h"
#include "platform/audio/synth/Synth.h"

namespace tb::Synth {

using namespace tb::dsp;

namespace {

// Small things ring higher: the factor a size in 0..1 divides frequencies by.
float Largeness(float size) {
    return 0.6f + 0.8f * size;
}

}  // namespace

std::shared_ptr<AudioClip> Clink(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 8, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.1f, 4, 0.8f) : 0.4f + 0.8f * size;
    std::vector<float> s(Frames(seconds));
    // A small piece of metal (a coin, a spoon, a screw) rings at high, close, barely damped modes,
    // each split in two a hair apart, which gives metal its shimmer. Bigger pieces ring lower and
    // longer.
    const float f0 = 2600 * pitch / Largeness(size) * rng.Range(0.97f, 1.03f);
    const float ratios[] = {1, 1.594f, 2.136f, 2.296f, 2.653f, 3.23f};
    const float amps[] = {1, 0.7f, 0.5f, 0.45f, 0.3f, 0.2f};
    const float tau = 0.08f + 0.35f * size;
    auto strike = [&](int64_t at, float strength) {
        for (int k = 0; k < 6; ++k) {
            const float fk = f0 * ratios[k] * rng.Range(0.99f, 1.01f);
            const float a = amps[k] * rng.Range(0.6f, 1.0f) * strength;
            const float d = tau / (1 + 0.5f * static_cast<float>(k));
            AddTone(s, at,
                    {.freq = fk,
                     .amp = a * 0.6f,
                     .attack = 0.0002f,
                     .decay = d,
                     .phase = rng.Range(0.0f, 2 * kPi)});
            AddTone(s, at,
                    {.freq = fk * 1.0017f,
                     .amp = a * 0.4f,
                     .attack = 0.0002f,
                     .decay = d * 0.9f,
                     .phase = rng.Range(0.0f, 2 * kPi)});
        }
        AddBurst(s, at,
                 {.amp = 0.5f * strength,
                  .attack = 0.00003f,
                  .decay = 0.0005f,
                  .highpass = 3000,
                  .lowpass = 16000},
                 rng);
    };
    strike(0, 1.0f);
    // A light piece often jumps and lands once more.
    if (rng.Value() < 0.6f - 0.4f * size) strike(Frames(rng.Range(0.05f, 0.09f)), rng.Range(0.25f, 0.45f));
    return FinishOneShot(NameOr(p.name, "clink"), std::move(s));
}

std::shared_ptr<AudioClip> Crash(const CrashParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const bool glass = p.material == CrashMaterial::Glass;
    const float seconds = Param(p.seconds, 0.4f, 6, 1.2f);
    const int pieces = p.pieces > 0 ? std::min(p.pieces, 400) : static_cast<int>(24 + 50 * size);
    std::vector<float> s(Frames(seconds));
    const float large = Largeness(size);

    // The blow: a broadband crack, the floor's thud and the piece's own ring, cut short as it
    // breaks. China is duller than glass and stops ringing sooner.
    AddBurst(s, 0,
             {.amp = 1,
              .attack = 0.0002f,
              .decay = glass ? 0.02f : 0.012f,
              .highpass = 400,
              .lowpass = glass ? 14000.0f : 10000.0f},
             rng);
    AddTone(s, 0,
            {.freq = 110 * pitch / large,
             .endFreq = 75 * pitch / large,
             .glide = 0.02f,
             .amp = 0.5f,
             .attack = 0.001f,
             .decay = 0.05f});
    const float base = (glass ? 1600.0f : 900.0f) * pitch / large;
    const float ring = glass ? 0.25f : 0.06f;
    const float ratios[] = {1, 1.47f, 2.09f, 2.56f, 3.37f};
    for (int k = 0; k < 5; ++k) {
        AddTone(s, 0,
                {.freq = base * ratios[k] * rng.Range(0.97f, 1.03f),
                 .amp = 0.5f / (1 + 0.4f * static_cast<float>(k)),
                 .attack = 0.0003f,
                 .decay = ring / (1 + 0.5f * static_cast<float>(k)),
                 .phase = rng.Range(0.0f, 2 * kPi)});
    }

    // The pieces land soon after, thinning out (an exponential cut off before the clip ends), and
    // each bounces once or twice, weaker and sooner every time.
    const float latest = std::max(0.05f, seconds - 0.25f);
    const float reach = 1 - std::exp(-latest / 0.3f);
    for (int i = 0; i < pieces; ++i) {
        float t = 0.015f - 0.3f * std::log(1 - rng.Value() * reach);
        float strength = rng.Range(0.2f, 0.8f) * std::exp(-t / 0.6f);
        // A bigger piece breaks into bigger pieces, which ring lower.
        const float pf =
            (glass ? rng.Range(2500.0f, 9000.0f) : rng.Range(1400.0f, 5200.0f)) * pitch / std::sqrt(large);
        const int bounces = rng.Range(1, 4);
        float gap = rng.Range(0.03f, 0.09f);
        for (int b = 0; b < bounces && t < latest; ++b) {
            const int64_t at = Frames(t);
            AddBurst(s, at,
                     {.amp = 0.45f * strength,
                      .attack = 0.00003f,
                      .decay = glass ? 0.0003f : 0.0006f,
                      .highpass = glass ? 3000.0f : 1500.0f,
                      .lowpass = glass ? 16000.0f : 9000.0f},
                     rng);
            AddTone(s, at,
                    {.freq = pf * rng.Range(0.98f, 1.02f),
                     .amp = strength * rng.Range(0.4f, 0.9f),
                     .attack = 0.0001f,
                     .decay = glass ? rng.Range(0.015f, 0.07f) : rng.Range(0.006f, 0.02f),
                     .phase = rng.Range(0.0f, 2 * kPi)});
            if (!glass) {
                // Thick china has a second, lower-lying mode that speaks as much.
                AddTone(s, at,
                        {.freq = pf * rng.Range(1.6f, 2.3f),
                         .amp = 0.5f * strength,
                         .attack = 0.0001f,
                         .decay = rng.Range(0.004f, 0.012f),
                         .phase = rng.Range(0.0f, 2 * kPi)});
            }
            t += gap;
            gap *= 0.6f;
            strength *= 0.5f;
        }
    }
    // Grit settling.
    AddBurst(s, 0,
             {.amp = 0.1f,
              .attack = 0.004f,
              .decay = glass ? 0.25f : 0.15f,
              .highpass = glass ? 3500.0f : 1800.0f,
              .lowpass = glass ? 11000.0f : 7000.0f},
             rng);
    return FinishOneShot(NameOr(p.name, glass ? "crash.glass" : "crash.china"), std::move(s));
}

std::shared_ptr<AudioClip> DiceRattle(const RattleParams& p) {
    Rng rng(p.seed);
    const int dice = std::clamp(p.dice, 1, 8);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float seconds = Param(p.seconds, 0.3f, 5, 1.2f);
    std::vector<float> s(Frames(seconds));
    // The tray: a shallow wooden box whose low modes every landing sets going.
    const float tray[] = {210 * rng.Range(0.95f, 1.05f), 520 * rng.Range(0.95f, 1.05f),
                          890 * rng.Range(0.95f, 1.05f)};
    const float trayAmp[] = {0.22f, 0.16f, 0.1f};
    const float trayDecay[] = {0.05f, 0.03f, 0.02f};
    auto hit = [&](float t, float strength, bool onTray) {
        const int64_t at = Frames(t);
        if (at >= static_cast<int64_t>(s.size())) return;
        // A die's corner: a hard plastic tick and its small ring.
        AddBurst(s, at,
                 {.amp = 0.6f * strength,
                  .attack = 0.00004f,
                  .decay = 0.0006f,
                  .highpass = 1800,
                  .lowpass = 12000},
                 rng);
        const float mode = (3200 - 1400 * size) * rng.Range(0.9f, 1.1f);
        AddTone(s, at,
                {.freq = mode,
                 .amp = 0.35f * strength,
                 .attack = 0.0001f,
                 .decay = 0.006f,
                 .phase = rng.Range(0.0f, 2 * kPi)});
        AddTone(s, at,
                {.freq = mode * rng.Range(1.7f, 2.1f),
                 .amp = 0.2f * strength,
                 .attack = 0.0001f,
                 .decay = 0.004f});
        if (!onTray) return;
        for (int k = 0; k < 3; ++k) {
            AddTone(s, at,
                    {.freq = tray[k],
                     .amp = strength * trayAmp[k] * (0.5f + size),
                     .attack = 0.0008f,
                     .decay = trayDecay[k]});
        }
    };
    for (int d = 0; d < dice; ++d) {
        // Bounces whose gaps shrink and whose strength fades ...
        float t = rng.Range(0.0f, 0.04f) + 0.02f * static_cast<float>(d);
        float strength = rng.Range(0.8f, 1.0f);
        float gap = rng.Range(0.09f, 0.14f);
        while (strength > 0.08f && t < seconds - 0.05f && gap > 0.012f) {
            hit(t, strength, true);
            t += gap;
            gap *= rng.Range(0.6f, 0.75f);
            strength *= rng.Range(0.55f, 0.7f);
        }
        // ... then it tumbles over its edges, slowing, until it lies still.
        const int rolls = rng.Range(3, 8);
        float rollGap = rng.Range(0.04f, 0.07f);
        float roll = std::max(0.25f, strength * 1.5f);
        for (int k = 0; k < rolls; ++k) {
            t += rollGap * rng.Range(0.7f, 1.3f);
            if (t >= seconds - 0.03f) break;
            hit(t, roll, true);
            rollGap *= 1.25f;
            roll *= 0.75f;
        }
    }
    // Dice knocking each other early on.
    const int knocks = (dice - 1) * rng.Range(2, 5);
    for (int k = 0; k < knocks; ++k) hit(rng.Range(0.02f, 0.35f * seconds), rng.Range(0.2f, 0.5f), false);
    return FinishOneShot(NameOr(p.name, "dice.rattle"), std::move(s));
}

std::shared_ptr<AudioClip> Snap(const ImpactParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 8, 1);
    const float hard = Param(p.hardness, 0, 1, 0.5f);
    std::vector<float> s(Frames(p.seconds > 0 ? Param(p.seconds, 0.08f, 2, 0.25f) : 0.25f));
    // The front teeth meet a few milliseconds before the back ones: two hard plastic clacks.
    const float modes[] = {1350, 2900, 4700};
    const float amps[] = {0.5f, 0.35f, 0.2f};
    const float decays[] = {0.02f, 0.012f, 0.007f};
    for (int jaw = 0; jaw < 2; ++jaw) {
        const int64_t at = jaw == 0 ? 0 : Frames(rng.Range(0.006f, 0.011f));
        const float amp = jaw == 0 ? 1.0f : 0.6f;
        AddBurst(s, at,
                 {.amp = amp * (0.6f + 0.4f * hard),
                  .attack = 0.00003f,
                  .decay = 0.0008f + 0.0008f * (1 - hard),
                  .highpass = 1200,
                  .lowpass = 6000 + 8000 * hard},
                 rng);
        for (int k = 0; k < 3; ++k) {
            AddTone(s, at,
                    {.freq = modes[k] * pitch * rng.Range(0.95f, 1.05f),
                     .amp = amps[k] * amp,
                     .attack = 0.0001f,
                     .decay = decays[k] * (1.2f - 0.5f * hard),
                     .phase = rng.Range(0.0f, 2 * kPi)});
        }
    }
    // The toy's hollow body knocks.
    AddTone(s, 0,
            {.freq = 170 * pitch,
             .endFreq = 140 * pitch,
             .glide = 0.01f,
             .amp = 0.6f,
             .attack = 0.0008f,
             .decay = 0.04f});
    return FinishOneShot(NameOr(p.name, "snap"), std::move(s));
}

std::shared_ptr<AudioClip> ZipTick(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 8, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    std::vector<float> s(Frames(p.seconds > 0 ? Param(p.seconds, 0.015f, 1, 0.04f) : 0.04f));
    // The slider over one tooth: a tiny bright tick and the ring of the metal teeth.
    AddBurst(s, 0,
             {.amp = 0.6f,
              .attack = 0.00002f,
              .decay = 0.0004f + 0.0004f * size,
              .highpass = 2500 * pitch,
              .lowpass = 14000},
             rng);
    AddTone(s, 0,
            {.freq = (5200 - 2200 * size) * pitch * rng.Range(0.95f, 1.05f),
             .amp = 0.6f,
             .attack = 0.00005f,
             .decay = 0.006f,
             .phase = rng.Range(0.0f, 2 * kPi)});
    AddTone(s, 0,
            {.freq = (1900 - 600 * size) * pitch * rng.Range(0.95f, 1.05f),
             .amp = 0.4f,
             .attack = 0.0001f,
             .decay = 0.006f});
    return FinishOneShot(NameOr(p.name, "zip.tick"), std::move(s));
}

std::shared_ptr<AudioClip> ZipWhizz(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 8, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.1f, 3, 0.4f) : 0.4f;
    std::vector<float> s(Frames(seconds));
    // The slider runs over the teeth ever faster: ticks at a rate rising from 60 to 700 a second
    // blur into a buzz, over a band of noise that rises with them.
    auto envelope = [](float u) { return std::min(1.0f, u * 12) * std::pow(1 - u, 0.4f); };
    float t = 0;
    while (t < seconds - 0.005f) {
        const float u = t / seconds;
        const float amp = envelope(u) * rng.Range(0.6f, 1.0f);
        const int64_t at = Frames(t);
        AddBurst(
            s, at,
            {.amp = amp, .attack = 0.00002f, .decay = 0.00025f, .highpass = 3000 * pitch, .lowpass = 14000},
            rng);
        AddTone(s, at,
                {.freq = (4200 - 1500 * size) * pitch * rng.Range(0.95f, 1.05f),
                 .amp = 0.25f * amp,
                 .attack = 0.00005f,
                 .decay = 0.0015f});
        const float rate = 60 * std::pow(700.0f / 60.0f, std::pow(u, 0.7f));
        t += rng.Range(0.85f, 1.15f) / rate;
    }
    StateVariableFilter band(1500 * pitch, 1.5f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(s.size());
        if ((i & 15) == 0) band.Set(1500 * pitch * (1 + 2 * u), 1.5f);
        s[i] += 0.25f * band.Process(Noise(rng)).band * envelope(u) * u;
    }
    return FinishOneShot(NameOr(p.name, "zip.whizz"), std::move(s));
}

}  // namespace tb::Synth
