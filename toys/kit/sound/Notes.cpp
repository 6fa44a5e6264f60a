/*
 * Turns MIDI numbers into names, keyboard layouts, scales and shared clips. The naming and layout
 * functions rest on PitchClass, which folds any note into 0 to 11; Clip alone keeps state, a
 * process-wide cache behind a mutex.
 */
#include "toys/kit/sound/Notes.h"

#include <map>
#include <mutex>
#include <tuple>

#include "platform/audio/synth/Synth.h"

namespace toykit::Notes {

namespace {

// C++ keeps the sign in %, so -1 % 12 is -1; adding 12 and folding again gives 11.
int PitchClass(int midi) {
    return ((midi % 12) + 12) % 12;
}

int Octave(int midi) {
    // Taking the pitch class off first leaves an exact multiple of 12, so the division never
    // rounds: 61 gives 60 / 12 - 1 = 4.
    return (midi - PitchClass(midi)) / 12 - 1;
}

}  // namespace

std::string Name(int midi) {
    static const char* const kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return kNames[PitchClass(midi)] + std::to_string(Octave(midi));
}

bool IsBlack(int midi) {
    switch (PitchClass(midi)) {
        case 1:
        case 3:
        case 6:
        case 8:
        case 10:
            return true;
        default:
            return false;
    }
}

std::vector<Key> Keyboard(int firstMidi, int whiteKeys) {
    std::vector<Key> keys;
    if (whiteKeys <= 0) return keys;
    int midi = IsBlack(firstMidi) ? firstMidi - 1 : firstMidi;
    int white = -1;
    for (; white < whiteKeys; ++midi) {
        if (IsBlack(midi)) {
            // The top white key has no black key above it on this keyboard.
            if (white + 1 >= whiteKeys) break;
            keys.push_back({midi, true, static_cast<float>(white + 1), white});
        } else {
            // Keyboard(60, 2) yields 60 at 0.5, 61 at 1.0 and 62 at 1.5, then stops at 63.
            if (++white >= whiteKeys) break;
            keys.push_back({midi, false, static_cast<float>(white) + 0.5f, white});
        }
    }
    return keys;
}

std::vector<int> Scale(int root, std::span<const int> degrees, int count) {
    std::vector<int> notes;
    if (degrees.empty()) return notes;
    for (int i = 0; i < count; ++i) {
        const int n = static_cast<int>(degrees.size());
        notes.push_back(root + 12 * (i / n) + degrees[static_cast<size_t>(i % n)]);
    }
    return notes;
}

std::shared_ptr<tb::AudioClip> Clip(int midi, tb::Synth::NoteTimbre timbre, float seconds) {
    static std::mutex lock;
    static std::map<std::tuple<int, int, float>, std::shared_ptr<tb::AudioClip>> made;
    // Held while the note is made, so two threads asking for the same key cannot both make it.
    const std::lock_guard guard(lock);
    auto& clip = made[{midi, static_cast<int>(timbre), seconds}];
    if (!clip) clip = tb::Synth::Note(midi, timbre, seconds, static_cast<uint32_t>(midi));
    return clip;
}

}  // namespace toykit::Notes
