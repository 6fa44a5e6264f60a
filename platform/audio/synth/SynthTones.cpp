// Tuned sounds: a chime, and notes with a piano-like and a mallet-like timbre.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/Synth.h"

namespace tb::Synth {

using namespace tb::dsp;

namespace {

constexpr float kMiddleC = 261.63f;

float MidiToHz(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

void PianoNote(std::vector<float>& s, float f, float seconds, Rng& rng) {
    // Stiff strings stretch their overtones, more so up high; the hammer, striking about a
    // seventh of the way along, barely excites the partials with a node there.
    const float stiffness = 0.00035f * std::pow(2.0f, (std::log2(f / kMiddleC) * 12.0f) / 20.0f);
    const float low = kMiddleC / f;
    for (int n = 1; n <= 28; ++n) {
        const float fn = static_cast<float>(n) * f * std::sqrt(1 + stiffness * static_cast<float>(n * n));
        if (fn > std::min(14000.0f, 0.45f * kRate)) break;
        const float strike = std::max(0.08f, std::fabs(std::sin(kPi * static_cast<float>(n) / 7.3f)));
        const float amp =
            strike / std::pow(static_cast<float>(n), 0.85f) / std::sqrt(1 + (fn / 4000) * (fn / 4000));
        // Two decays: the prompt sound while the string pushes the bridge vertically, then the
        // long aftersound; the second string of the pair, a hair sharp, makes the tone beat.
        const float prompt = 0.4f * std::sqrt(low) / (1 + 0.2f * static_cast<float>(n - 1));
        const float after =
            std::min(3.2f * std::pow(low, 0.6f) / (1 + 0.25f * static_cast<float>(n - 1)), 4 * seconds);
        AddTone(s, 0, {.freq = fn, .amp = amp * 0.65f, .attack = 0.002f, .decay = prompt});
        AddTone(s, 0,
                {.freq = fn * (1 + 0.0007f * rng.Range(0.5f, 1.5f)),
                 .amp = amp * 0.35f,
                 .attack = 0.002f,
                 .decay = after,
                 .phase = rng.Range(0.0f, 2 * kPi)});
    }
    // The felt hammer's knock.
    AddBurst(s, 0,
             {.amp = 0.12f,
              .attack = 0.0005f,
              .decay = 0.006f,
              .highpass = 200,
              .lowpass = std::min(2500 + 2 * f, 9000.0f)},
             rng);
}

void MalletNote(std::vector<float>& s, float f, float seconds, Rng& rng) {
    // A tuned bar: overtones near 4 and 10 times the fundamental, dying much faster than it;
    // the tube under the bar lets the fundamental ring a little longer.
    const float body = std::min(0.6f * std::pow(kMiddleC / f, 0.8f), seconds / 4);
    AddTone(s, 0, {.freq = f, .amp = 1, .attack = 0.0012f, .decay = body});
    AddTone(s, 0, {.freq = f * 1.0005f, .amp = 0.3f, .attack = 0.004f, .decay = body * 1.6f, .phase = 1.3f});
    AddTone(s, 0, {.freq = f * 3.93f, .amp = 0.28f, .attack = 0.0008f, .decay = body * 0.22f});
    AddTone(s, 0, {.freq = f * 9.7f, .amp = 0.09f, .attack = 0.0006f, .decay = body * 0.08f});
    AddBurst(s, 0,
             {.amp = 0.1f,
              .attack = 0.0008f,
              .decay = 0.004f,
              .highpass = 100,
              .lowpass = std::min(1500 + f, 9000.0f)},
             rng);
}

}  // namespace

std::shared_ptr<AudioClip> Chime(const ChimeParams& p) {
    Rng rng(p.seed);
    const float f = Param(p.frequency, 100, 8000, 1046.5f);
    const float seconds = Param(p.seconds, 0.3f, 10, 2.5f);
    std::vector<float> s(Frames(seconds));
    // A free bar's modes; each is split in two, a hair apart, which gives a real chime its shimmer.
    const float ratios[] = {1, 2.756f, 5.404f, 8.933f, 13.34f};
    const float amps[] = {1, 0.55f, 0.32f, 0.18f, 0.09f};
    const float decays[] = {1, 0.5f, 0.28f, 0.15f, 0.08f};
    const float tau = seconds / 6.5f;
    for (int k = 0; k < 5; ++k) {
        const float fk = f * ratios[k] * rng.Range(0.997f, 1.003f);
        const float a = amps[k] * rng.Range(0.8f, 1.2f);
        AddTone(s, 0, {.freq = fk, .amp = a * 0.6f, .attack = 0.0008f, .decay = tau * decays[k]});
        AddTone(s, 0,
                {.freq = fk * 1.0012f,
                 .amp = a * 0.4f,
                 .attack = 0.0008f,
                 .decay = tau * decays[k],
                 .phase = rng.Range(0.0f, 2 * kPi)});
    }
    AddBurst(s, 0, {.amp = 0.08f, .attack = 0.0001f, .decay = 0.001f, .highpass = 4000}, rng);
    return FinishOneShot(NameOr(p.name, "chime"), std::move(s));
}

std::shared_ptr<AudioClip> Note(int midi, NoteTimbre timbre, float seconds, uint32_t seed) {
    Rng rng(seed);
    const bool piano = timbre == NoteTimbre::Piano;
    midi = std::clamp(midi, piano ? 21 : 24, 108);
    seconds = Param(seconds, 0.1f, 10, 1.5f);
    std::vector<float> s(Frames(seconds));
    const float f = MidiToHz(midi);
    if (piano) {
        PianoNote(s, f, seconds, rng);
    } else {
        MalletNote(s, f, seconds, rng);
    }
    // The damper (or the hand on the bar) ends the note instead of cutting it.
    FadeOut(s, Frames(std::min(0.12f, 0.3f * seconds)));
    return FinishOneShot(std::string(piano ? "note.piano." : "note.mallet.") + std::to_string(midi),
                         std::move(s));
}

}  // namespace tb::Synth
