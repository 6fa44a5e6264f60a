#pragma once

#include <cstdint>
#include <string>

namespace tb::Synth {

// What a sound is for, which sets how loud it is made (see Loudness.h): one-shots and loops
// that a toy plays as it is touched sit at the same loudness, ambience beds below them.
enum class SoundKind { OneShot, Loop, Ambience };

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

// Small one-shots of the toy kit (clink, squeak, zipper, balloon, bite, bubble, plunger). `size`
// runs from a small, light thing (0) to a big, heavy one (1) and lowers and lengthens the sound;
// `wetness` adds water or suction where the sound has any.
struct ShotParams {
    uint32_t seed = 0;
    float pitch = 1;
    float size = 0.5f;
    float wetness = 0.3f;
    float seconds = 0;  // 0: the sound's own length
    std::string name;
};

enum class CrashMaterial { Glass, China };

// A plate, a cup or a pane smashing on the floor, and its pieces skittering.
struct CrashParams {
    uint32_t seed = 0;
    float pitch = 1;
    float size = 0.5f;  // a cup (0) to a big platter (1)
    CrashMaterial material = CrashMaterial::China;
    int pieces = 0;  // 0: by size
    float seconds = 1.2f;
    std::string name;
};

// Dice shaken out into a tray: each bounces, clicks against the others and rolls to a stop.
struct RattleParams {
    uint32_t seed = 0;
    int dice = 2;
    float size = 0.5f;  // of the dice; the tray is wood
    float seconds = 1.2f;
    std::string name;
};

// Continuous textures, as loops: a spray's hiss, a scrape, a rub, a whirr, a fan. `speed` is how
// fast the thing moves (stroke, rotation, air); the toy follows the finger further with the
// source's volume and pitch.
struct TextureParams {
    uint32_t seed = 0;
    float pitch = 1;
    float size = 0.5f;
    float wetness = 0.3f;
    float speed = 0.5f;
    float seconds = 2;
    std::string name;
};

// A point drawn over a hard, grainy surface: chalk on a slate, a needle on toffee. `size` runs from
// a fine point (0, thin and high) to a stick of chalk (1, fuller and lower); `grit` is how rough
// the surface is (how often the point catches and how much it crackles). A one-shot is one dry
// stroke of `seconds`; a loop is strokes back and forth, a whole number of them in its length.
struct ScratchParams {
    uint32_t seed = 0;
    float pitch = 1;
    float size = 0.5f;
    float grit = 0.5f;
    float seconds = 0;  // 0: 0.45 s a one-shot, 2 s a loop
    bool loop = false;
    std::string name;
};

// One breath, in or out, swelling and fading over its length.
struct BreathParams {
    uint32_t seed = 0;
    bool exhale = false;
    float size = 0.5f;  // how deep
    float seconds = 0;  // 0: 3 s in, 4 s out
    std::string name;
};

// A desk telephone's bell: a hammer between two bells for `seconds`, then the bells ring out.
struct RingParams {
    uint32_t seed = 0;
    float pitch = 1;
    float seconds = 1.6f;
    std::string name;
};

// Two bell notes, rising for good news or falling for bad.
struct JingleParams {
    uint32_t seed = 0;
    bool rising = true;
    float pitch = 1;
    float seconds = 0.9f;
    std::string name;
};

// A telephone key's tone pair ('0'-'9', '*', '#'); any other key gives a plain 1 kHz beep.
struct BeepParams {
    uint32_t seed = 0;
    char key = '1';
    float seconds = 0.15f;
    std::string name;
};

}  // namespace tb::Synth
