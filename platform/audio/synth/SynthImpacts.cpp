// Short struck sounds: the pop of a bubble sheet, clicks, knocks on wood and dull thuds.
#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/Synth.h"

namespace tb::Synth {

using namespace tb::dsp;

std::shared_ptr<AudioClip> Pop(const PopParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 8, 1);
    const float wet = Param(p.wetness, 0, 1, 0.3f);
    std::vector<float> s(Frames(Param(p.seconds, 0.04f, 2, 0.12f)));

    const float f = 420 * pitch * rng.Range(0.92f, 1.08f);
    // The dome snapping through: a hollow tone that drops onto its resting pitch, and its
    // first overtone, which dies sooner.
    AddTone(s, 0,
            {.freq = f * 1.8f, .endFreq = f, .glide = 0.006f, .amp = 1, .attack = 0.0004f, .decay = 0.018f});
    AddTone(s, 0,
            {.freq = f * 3.7f,
             .endFreq = f * 2.3f,
             .glide = 0.005f,
             .amp = 0.35f,
             .attack = 0.0003f,
             .decay = 0.01f});
    // The snap itself: a bright tick of noise.
    AddBurst(s, 0,
             {.amp = 0.6f, .attack = 0.0001f, .decay = 0.0012f, .highpass = 1800 * pitch, .lowpass = 9000},
             rng);
    if (wet > 0) {
        // A bubble rises in pitch as it collapses; the splash is soft, band-limited noise.
        const float fb = 900 * pitch * rng.Range(0.85f, 1.15f);
        AddTone(s, Frames(0.002f),
                {.freq = fb,
                 .endFreq = fb * 1.7f,
                 .glide = 0.02f,
                 .amp = 0.7f * wet,
                 .attack = 0.001f,
                 .decay = 0.022f});
        AddBurst(s, 0,
                 {.amp = 0.25f * wet, .attack = 0.0005f, .decay = 0.03f, .highpass = 300, .lowpass = 2500},
                 rng);
    }
    return FinishOneShot(NameOr(p.name, "pop"), std::move(s));
}

std::shared_ptr<AudioClip> SoftClick(const ClickParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 8, 1);
    std::vector<float> s(Frames(Param(p.seconds, 0.02f, 1, 0.05f)));
    AddBurst(
        s, 0,
        {.amp = 1, .attack = 0.0002f, .decay = 0.0025f, .highpass = 600 * pitch, .lowpass = 3500 * pitch},
        rng);
    // The tones carry most of the click's energy, so its loudness hangs little on the noise's peak.
    AddTone(s, 0,
            {.freq = 900 * pitch * rng.Range(0.9f, 1.1f), .amp = 0.5f, .attack = 0.0003f, .decay = 0.011f});
    AddTone(s, 0,
            {.freq = 1750 * pitch * rng.Range(0.9f, 1.1f), .amp = 0.2f, .attack = 0.0002f, .decay = 0.006f});
    return FinishOneShot(NameOr(p.name, "click.soft"), std::move(s));
}

std::shared_ptr<AudioClip> HardClick(const ClickParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 8, 1);
    std::vector<float> s(Frames(Param(p.seconds, 0.02f, 1, 0.05f)));
    AddBurst(s, 0,
             {.amp = 0.6f, .attack = 0.00005f, .decay = 0.0007f, .highpass = 2500 * pitch, .lowpass = 14000},
             rng);
    // A hard plastic part rings briefly at a few high, unrelated modes; long enough to be heard as
    // loud as a pop within the peak it may have.
    const float modes[] = {2800, 4700, 6900};
    const float amps[] = {0.45f, 0.3f, 0.2f};
    const float decays[] = {0.011f, 0.008f, 0.0055f};
    for (int k = 0; k < 3; ++k) {
        AddTone(s, 0,
                {.freq = modes[k] * pitch * rng.Range(0.93f, 1.07f),
                 .amp = amps[k],
                 .attack = 0.0001f,
                 .decay = decays[k],
                 .phase = rng.Range(0.0f, 2 * kPi)});
    }
    AddTone(s, 0, {.freq = 1100 * pitch, .amp = 0.3f, .attack = 0.0001f, .decay = 0.005f});
    return FinishOneShot(NameOr(p.name, "click.hard"), std::move(s));
}

std::shared_ptr<AudioClip> Knock(const ImpactParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 8, 1);
    const float hard = Param(p.hardness, 0, 1, 0.5f);
    std::vector<float> s(Frames(Param(p.seconds, 0.1f, 3, 0.4f)));
    // A wooden board's first modes are far from harmonic; the harder the hit, the more the
    // upper ones speak and the quicker everything dies.
    const float f0 = 190 * pitch * rng.Range(0.95f, 1.05f);
    const float ratios[] = {1, 2.58f, 4.46f, 6.2f};
    const float amps[] = {1, 0.55f, 0.3f, 0.18f};
    const float decays[] = {0.09f, 0.045f, 0.028f, 0.018f};
    float emphasis = 1;
    for (int k = 0; k < 4; ++k) {
        AddTone(s, 0,
                {.freq = f0 * ratios[k] * rng.Range(0.98f, 1.02f),
                 .amp = amps[k] * emphasis,
                 .attack = 0.0005f,
                 .decay = decays[k] * (1.3f - 0.5f * hard)});
        emphasis *= 0.6f + 0.7f * hard;
    }
    // The knuckle.
    AddBurst(s, 0,
             {.amp = 0.35f + 0.4f * hard,
              .attack = 0.0001f,
              .decay = 0.0015f,
              .highpass = 150,
              .lowpass = 1500 + 4000 * hard},
             rng);
    return FinishOneShot(NameOr(p.name, "knock"), std::move(s));
}

std::shared_ptr<AudioClip> Thud(const ImpactParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 8, 1);
    const float hard = Param(p.hardness, 0, 1, 0.5f);
    std::vector<float> s(Frames(Param(p.seconds, 0.1f, 3, 0.4f)));
    const float f0 = 62 * pitch * rng.Range(0.95f, 1.05f);
    // A heavy, soft body: a low mode whose pitch sags as the hit spreads, a weak second mode and
    // a puff of low noise.
    AddTone(s, 0,
            {.freq = f0 * 1.7f, .endFreq = f0, .glide = 0.03f, .amp = 1, .attack = 0.0015f, .decay = 0.11f});
    AddTone(s, 0,
            {.freq = f0 * 3.0f,
             .endFreq = f0 * 2.3f,
             .glide = 0.02f,
             .amp = 0.35f,
             .attack = 0.001f,
             .decay = 0.05f});
    AddBurst(s, 0,
             {.amp = 0.9f, .attack = 0.001f, .decay = 0.025f, .highpass = 30, .lowpass = 350 + 600 * hard},
             rng);
    if (hard > 0) {
        AddBurst(s, 0,
                 {.amp = 0.15f * hard, .attack = 0.0001f, .decay = 0.001f, .highpass = 1000, .lowpass = 5000},
                 rng);
    }
    return FinishOneShot(NameOr(p.name, "thud"), std::move(s));
}

}  // namespace tb::Synth
