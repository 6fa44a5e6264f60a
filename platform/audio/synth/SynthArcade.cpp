// Table games: a flipper's thwack, a bumper's bong, a sparkle for a prize, the pock of a
// table-tennis ball and the two-note jingles that tell a point won or lost.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/Synth.h"

namespace tb::Synth {

using namespace tb::dsp;

namespace {

float Semitones(float n) {
    return std::pow(2.0f, n / 12.0f);
}

// A small struck bar (a glockenspiel key): its free modes, each split a hair apart for shimmer.
void AddBell(std::vector<float>& s, int64_t start, float f, float amp, float decay, Rng& rng) {
    const float ratios[] = {1, 2.756f, 5.404f};
    const float amps[] = {1, 0.4f, 0.16f};
    const float decays[] = {1, 0.45f, 0.2f};
    for (int k = 0; k < 3; ++k) {
        const float fk = f * ratios[k];
        AddTone(s, start,
                {.freq = fk, .amp = amp * amps[k] * 0.6f, .attack = 0.0008f, .decay = decay * decays[k]});
        AddTone(s, start,
                {.freq = fk * 1.0015f,
                 .amp = amp * amps[k] * 0.4f,
                 .attack = 0.0008f,
                 .decay = decay * decays[k],
                 .phase = rng.Range(0.0f, 2 * kPi)});
    }
}

}  // namespace

std::shared_ptr<AudioClip> FlipperThwack(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    std::vector<float> s(Frames(p.seconds > 0 ? Param(p.seconds, 0.08f, 2, 0.22f) : 0.22f));
    // The coil slams the bar up against its stop: a low thump of the cabinet that sags as it
    // spreads, the plastic bar's short slap, and the sharp tick of the stop itself.
    const float f = (150 - 50 * size) * pitch * rng.Range(0.96f, 1.04f);
    AddTone(s, 0,
            {.freq = f * 1.9f, .endFreq = f, .glide = 0.012f, .amp = 1, .attack = 0.001f, .decay = 0.05f});
    AddTone(s, 0,
            {.freq = f * 4.6f,
             .endFreq = f * 3.9f,
             .glide = 0.01f,
             .amp = 0.4f,
             .attack = 0.0006f,
             .decay = 0.018f});
    AddBurst(
        s, 0,
        {.amp = 0.7f, .attack = 0.0001f, .decay = 0.006f, .highpass = 300, .lowpass = 7000 - 4000 * size},
        rng);
    AddTone(s, Frames(0.004f),
            {.freq = (3200 - 1400 * size) * pitch * rng.Range(0.97f, 1.03f),
             .amp = 0.12f,
             .attack = 0.0003f,
             .decay = 0.02f});
    return FinishOneShot(NameOr(p.name, "flipper.thwack"), std::move(s));
}

std::shared_ptr<AudioClip> Bong(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.2f, 3, 0.7f) : 0.7f;
    std::vector<float> s(Frames(seconds));
    // A struck metal bell under a bumper's cap: nearly harmonic modes that ring on, the strike
    // a touch sharp before it settles, and a hollow low body under them.
    const float f = (760 - 300 * size) * pitch * rng.Range(0.98f, 1.02f);
    const float tau = seconds / 5.0f;
    const float ratios[] = {1, 2.0f, 2.76f, 3.92f, 5.4f};
    const float amps[] = {1, 0.55f, 0.4f, 0.22f, 0.12f};
    const float decays[] = {1, 0.7f, 0.45f, 0.3f, 0.18f};
    for (int k = 0; k < 5; ++k) {
        const float fk = f * ratios[k] * rng.Range(0.998f, 1.002f);
        AddTone(s, 0,
                {.freq = fk * 1.025f,
                 .endFreq = fk,
                 .glide = 0.015f,
                 .amp = amps[k],
                 .attack = 0.0006f,
                 .decay = tau * decays[k]});
    }
    AddTone(s, 0, {.freq = f * 0.5f, .amp = 0.45f, .attack = 0.001f, .decay = 0.09f});
    AddBurst(s, 0, {.amp = 0.3f, .attack = 0.0001f, .decay = 0.002f, .highpass = 1500, .lowpass = 9000}, rng);
    return FinishOneShot(NameOr(p.name, "bong"), std::move(s));
}

std::shared_ptr<AudioClip> Sparkle(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.3f, 3, 0.8f) : 0.8f;
    std::vector<float> s(Frames(seconds));
    // A quick rising arpeggio of little bells (a major chord up an octave and a third), with a
    // glitter of high noise over it.
    const float base = (1400 - 500 * size) * pitch;
    const float steps[] = {0, 4, 7, 12, 16};
    for (int k = 0; k < 5; ++k) {
        const int64_t at = Frames(0.045f * static_cast<float>(k));
        AddBell(s, at, base * Semitones(steps[k]) * rng.Range(0.998f, 1.002f),
                0.55f + 0.1f * static_cast<float>(k), 0.09f + 0.03f * static_cast<float>(k), rng);
    }
    for (int k = 0; k < 10; ++k) {
        AddBurst(s, Frames(rng.Range(0.02f, 0.35f)),
                 {.amp = 0.08f, .attack = 0.0005f, .decay = 0.01f, .highpass = 7000}, rng);
    }
    return FinishOneShot(NameOr(p.name, "sparkle"), std::move(s));
}

std::shared_ptr<AudioClip> Pock(const ShotParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    std::vector<float> s(Frames(p.seconds > 0 ? Param(p.seconds, 0.05f, 1, 0.15f) : 0.15f));
    // A hollow celluloid ball meets a surface: the shell's own ring, high and very short, and the
    // surface's body under it. A big, soft surface (a paddle's wood and rubber) adds a hollow,
    // lower tock; a small hard one (the table) leaves a light tick.
    const float shell = (3400 - 900 * size) * pitch * rng.Range(0.97f, 1.03f);
    AddTone(s, 0,
            {.freq = shell, .amp = 0.7f - 0.3f * size, .attack = 0.0002f, .decay = 0.006f + 0.004f * size});
    AddTone(s, 0, {.freq = shell * 1.63f, .amp = 0.25f, .attack = 0.0002f, .decay = 0.004f});
    const float body = (1300 - 750 * size) * pitch * rng.Range(0.97f, 1.03f);
    AddTone(s, 0,
            {.freq = body * 1.15f,
             .endFreq = body,
             .glide = 0.004f,
             .amp = 0.3f + 0.7f * size,
             .attack = 0.0004f,
             .decay = 0.012f + 0.02f * size});
    AddBurst(
        s, 0,
        {.amp = 0.5f, .attack = 0.0001f, .decay = 0.0012f, .highpass = 800, .lowpass = 9000 - 4000 * size},
        rng);
    return FinishOneShot(NameOr(p.name, "pock"), std::move(s));
}

std::shared_ptr<AudioClip> Jingle(const JingleParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float seconds = Param(p.seconds, 0.3f, 3, 0.9f);
    std::vector<float> s(Frames(seconds));
    // Two bell notes a fifth apart: up for a point won, down (and lower) for a point lost.
    const float first = (p.rising ? 1046.5f : 784.0f) * pitch;
    const float second = p.rising ? first * Semitones(7) : first * Semitones(-7);
    const float ring = std::min(0.35f, seconds / 3.0f);
    AddBell(s, 0, first, 0.8f, ring * 0.7f, rng);
    AddBell(s, Frames(std::min(0.13f, seconds / 4.0f)), second, 1.0f, ring, rng);
    return FinishOneShot(NameOr(p.name, p.rising ? "jingle.up" : "jingle.down"), std::move(s));
}

}  // namespace tb::Synth
