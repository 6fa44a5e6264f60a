#pragma once

#include <cstdint>
#include <string>

namespace tb::Synth {

// Each sound's knobs. Every field has a default, so `Synth::Pop({.seed = 3, .pitch = 1.1f})` reads
// well; `name` (empty: the sound's own name) is what the audio record shows. Values out of range
// are clamped. `pitch` scales every frequency of a sound; `seconds` is the clip's length.

struct PopParams {
    uint32_t seed = 0;
    float pitch = 1;
    float wetness = 0.3f;  // 0 a dry plastic pop, 1 a bubbly, watery one
    float seconds = 0.12f;
    std::string name;
};

struct ClickParams {
    uint32_t seed = 0;
    float pitch = 1;
    float seconds = 0.05f;
    std::string name;
};

struct SquishParams {
    uint32_t seed = 0;
    float pitch = 1;
    float wetness = 0.6f;
    float seconds = 1.6f;  // a loop
    std::string name;
};

struct ImpactParams {
    uint32_t seed = 0;
    float pitch = 1;
    float hardness = 0.5f;  // 0 a muffled hit, 1 a hard, bright one
    float seconds = 0.4f;
    std::string name;
};

struct GlassParams {
    uint32_t seed = 0;
    float pitch = 1;
    float seconds = 0;  // 0: the sound's own length (0.6 s crack, 1.6 s shatter)
    int pieces = 0;     // shatter only; 0: 56
    std::string name;
};

struct ChimeParams {
    uint32_t seed = 0;
    float frequency = 1046.5f;  // the strike tone (C6)
    float seconds = 2.5f;
    std::string name;
};

enum class NoteTimbre { Piano, Mallet };

struct WhooshParams {
    uint32_t seed = 0;
    float pitch = 1;
    float seconds = 0.6f;
    std::string name;
};

struct ToneParams {
    uint32_t seed = 0;
    float frequency = 0;  // 0: the sound's own (buzz 150 Hz, hum 100 Hz)
    float seconds = 0;    // 0: the sound's own (buzz 0.5 s, hum 4 s)
    bool loop = false;    // a loop has whole cycles in its length and no fades, so it repeats cleanly
    std::string name;
};

// Nature and room loops.
struct AmbienceParams {
    uint32_t seed = 0;
    float seconds = 8;
    float intensity = 0.5f;  // how much is going on: wave size, rain density, typing speed ...
    std::string name;
};

}  // namespace tb::Synth
