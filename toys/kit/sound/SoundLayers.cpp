/*
 * Lays clips over one another into a single buffer and has the synthesiser level the sum. Arpeggio
 * only builds a list of timed notes and hands it to Mix.
 */
#include "toys/kit/sound/SoundLayers.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Synth.h"

namespace toykit::SoundLayers {

std::shared_ptr<tb::AudioClip> Mix(std::string name, std::span<const Layer> layers,
                                   tb::Synth::SoundKind kind) {
    const float rate = static_cast<float>(tb::AudioClip::kDefaultSampleRate);
    // Both passes use this, so the writes stay within the measured length. A negative offset
    // counts as 0.
    auto startOf = [rate](const Layer& layer) {
        return static_cast<size_t>(std::max(0.0f, layer.at) * rate);
    };
    size_t length = 0;
    for (const Layer& layer : layers) {
        if (layer.clip) length = std::max(length, startOf(layer) + layer.clip->Samples().size());
    }
    // At least one sample, so Level gets a non-empty buffer even without layers.
    std::vector<float> samples(std::max<size_t>(length, 1), 0.0f);
    for (const Layer& layer : layers) {
        if (!layer.clip) continue;
        const size_t start = startOf(layer);
        const std::vector<float>& source = layer.clip->Samples();
        for (size_t i = 0; i < source.size(); ++i) samples[start + i] += source[i] * layer.gain;
    }
    return tb::Synth::Level(std::move(name), std::move(samples), kind);
}

std::shared_ptr<tb::AudioClip> Arpeggio(std::string name, std::span<const int> midi,
                                        tb::Synth::NoteTimbre timbre, float gap, float ring) {
    std::vector<Layer> layers;
    for (size_t i = 0; i < midi.size(); ++i) {
        const bool last = i + 1 == midi.size();
        // The seed follows the position, so a repeated note gets a different one. With ring = 1.2
        // the last note rings 1.68 s.
        layers.push_back(
            {tb::Synth::Note(midi[i], timbre, last ? ring * 1.4f : ring, static_cast<uint32_t>(900 + i)),
             gap * static_cast<float>(i), last ? 1.0f : 0.75f});
    }
    return Mix(std::move(name), layers);
}

}  // namespace toykit::SoundLayers
