#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/synth/SynthParams.h"

namespace tb {
class AudioClip;
}

namespace toykit {

// Sounds a toy puts together from the synthesiser's: layers laid over one another at their
// offsets, and little tunes. The result is levelled as the synthesiser levels its own (the mean
// removed, the kind's loudness, the same ceiling), so a mixed sound sits with the rest.
namespace SoundLayers {

struct Layer {
    std::shared_ptr<tb::AudioClip> clip;
    float at = 0.0f;  // seconds from the start
    float gain = 1.0f;
};

// Mono 48 kHz layers only; a missing clip is skipped. Empty layers give a clip of silence.
std::shared_ptr<tb::AudioClip> Mix(std::string name, std::span<const Layer> layers,
                                   tb::Synth::SoundKind kind = tb::Synth::SoundKind::OneShot);

// Notes by MIDI number one after another, `gap` seconds apart, each ringing `ring` seconds; the
// last one a little louder, as a tune lands.
std::shared_ptr<tb::AudioClip> Arpeggio(std::string name, std::span<const int> midi,
                                        tb::Synth::NoteTimbre timbre, float gap = 0.1f, float ring = 1.2f);

}  // namespace SoundLayers

}  // namespace toykit
