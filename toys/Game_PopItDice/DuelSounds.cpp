/*
 * Synthesises the duel's sound effects. DiceRoll, Win and Lose each collect a list of layers, a
 * clip with a start time and a gain, and hand it to Mix, which sums them into one clip at a common
 * peak level. Pops returns separate single clips that do not pass through Mix.
 */
#include "toys/Game_PopItDice/DuelSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Synth.h"

namespace Game_PopItDice::DuelSounds {

std::shared_ptr<tb::AudioClip> Mix(const std::string& name, const std::vector<Layer>& layers) {
    const int rate = tb::AudioClip::kDefaultSampleRate;
    // This pass finds where the last layer ends, so that the mixing pass can add samples without a
    // bounds check. Both passes must skip null clips and convert offsets in the same way, or
    // writes could run past the buffer.
    size_t length = 0;
    for (const Layer& layer : layers) {
        if (!layer.clip) continue;
        const auto start = static_cast<size_t>(std::max(0.0f, layer.at) * static_cast<float>(rate));
        length = std::max(length, start + layer.clip->Samples().size());
    }
    std::vector<float> samples(length, 0.0f);
    for (const Layer& layer : layers) {
        if (!layer.clip) continue;
        const auto start = static_cast<size_t>(std::max(0.0f, layer.at) * static_cast<float>(rate));
        const std::vector<float>& source = layer.clip->Samples();
        for (size_t i = 0; i < source.size(); ++i) samples[start + i] += source[i] * layer.gain;
    }
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::fabs(s));
    // Silence or an empty list has peak 0, which would divide by zero. A peak of 2.0 gives a gain
    // of 0.354 and comes out at 0.708.
    if (peak > 0.0f) {
        const float gain = 0.708f / peak;
        for (float& s : samples) s *= gain;
    }
    return tb::AudioClip::Create(name, std::move(samples), 1, rate);
}

std::shared_ptr<tb::AudioClip> DiceRoll() {
    std::vector<Layer> layers;
    layers.push_back(
        {tb::Synth::Thud({.seed = 301, .pitch = 1.3f, .hardness = 0.35f, .seconds = 0.3f}), 0.0f, 0.8f});
    // Each die: knocks whose gaps shrink and whose strength fades as it rolls to a stop.
    for (int die = 0; die < 2; ++die) {
        // The first die knocks at 0.015, 0.145 and about 0.241 s with gains 1, 0.72 and 0.52; its
        // eighth knock comes near 0.454 s at a gain of about 0.1.
        float at = die == 0 ? 0.015f : 0.05f;
        float gap = die == 0 ? 0.13f : 0.11f;
        float gain = 1.0f;
        for (int k = 0; k < 8; ++k) {
            const auto seed = static_cast<uint32_t>(310 + die * 20 + k);
            // (k * 7) % 3 cycles through 0, 1, 2, so no two knocks in a row from one die share a
            // pitch.
            const float pitch = (die == 0 ? 1.55f : 1.8f) + 0.08f * static_cast<float>((k * 7) % 3);
            layers.push_back(
                {tb::Synth::Knock(
                     {.seed = seed, .pitch = pitch, .hardness = 0.62f - 0.03f * k, .seconds = 0.12f}),
                 at, gain});
            at += gap;
            gap *= 0.74f;
            gain *= 0.72f;
        }
    }
    return Mix("dice.roll", layers);
}

std::vector<std::shared_ptr<tb::AudioClip>> Pops() {
    return {
        tb::Synth::Pop({.seed = 431, .pitch = 0.72f, .wetness = 0.20f, .name = "pop.duel.1"}),
        tb::Synth::Pop({.seed = 432, .pitch = 0.82f, .wetness = 0.28f, .name = "pop.duel.2"}),
        tb::Synth::Pop({.seed = 433, .pitch = 0.66f, .wetness = 0.14f, .name = "pop.duel.3"}),
        tb::Synth::Pop({.seed = 434, .pitch = 0.90f, .wetness = 0.24f, .name = "pop.duel.4"}),
    };
}

std::shared_ptr<tb::AudioClip> Win() {
    // C6 E6 G6 C7, then the chord rings together.
    const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    std::vector<Layer> layers;
    // The notes start 0.11 s apart but are each asked to last 1.6 s, so the early ones are still
    // sounding when the last enters at 0.33 s, at the highest gain.
    for (int i = 0; i < 4; ++i) {
        layers.push_back(
            {tb::Synth::Chime(
                 {.seed = static_cast<uint32_t>(440 + i), .frequency = notes[i], .seconds = 1.6f}),
             0.11f * static_cast<float>(i), i == 3 ? 1.0f : 0.8f});
    }
    return Mix("duel.win", layers);
}

std::shared_ptr<tb::AudioClip> Lose() {
    // G4, E flat 4, C4: down a minor triad, slowing.
    const int notes[] = {67, 63, 60};
    // The gap widens from 0.2 to 0.26 s while the gains fall through 1, 0.88 and 0.76.
    const float at[] = {0.0f, 0.2f, 0.46f};
    std::vector<Layer> layers;
    for (int i = 0; i < 3; ++i) {
        layers.push_back(
            {tb::Synth::Note(notes[i], tb::Synth::NoteTimbre::Mallet, 1.2f, static_cast<uint32_t>(450 + i)),
             at[i], 1.0f - 0.12f * static_cast<float>(i)});
    }
    return Mix("duel.lose", layers);
}

}  // namespace Game_PopItDice::DuelSounds
