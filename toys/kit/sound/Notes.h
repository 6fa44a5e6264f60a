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

// Keyboards and scales for the toys that play tunes (pianos, xylophones).
namespace Notes {

// "C4", "F#5": MIDI 60 is C4.
std::string Name(int midi);
bool IsBlack(int midi);

// One key of a keyboard. `position` is the key's centre along the keyboard in white-key widths
// from the first white key's outer edge: white keys sit at 0.5, 1.5, …; a black key straddles
// the join of its two white neighbours.
struct Key {
    int midi = 60;
    bool black = false;
    float position = 0.5f;
    // The white key's index along the keyboard, or the white key a black one follows.
    int white = 0;
};

// Every key from `firstMidi` up to the `whiteKeys`-th white key, in pitch order. A black first
// note starts at the white key below it.
std::vector<Key> Keyboard(int firstMidi, int whiteKeys);

// `count` notes up from `root`, through the scale's `degrees` (semitones above the root within
// an octave, ascending, starting with 0), into the octaves above as needed.
std::vector<int> Scale(int root, std::span<const int> degrees, int count);

inline constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
inline constexpr int kMajorPentatonic[] = {0, 2, 4, 7, 9};
inline constexpr int kMinorPentatonic[] = {0, 3, 5, 7, 10};

// The synthesiser's note, made once per process for each (note, timbre, length) and shared:
// a keyboard's worth of notes is costly to make at every visit.
std::shared_ptr<tb::AudioClip> Clip(int midi, tb::Synth::NoteTimbre timbre, float seconds = 1.5f);

}  // namespace Notes

}  // namespace toykit
