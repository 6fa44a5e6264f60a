/*
 * Binds short text names to generator calls, so a caller can walk the sounds and render them
 * without knowing the parameter types behind them. An entry holds a name, a kind and a small
 * function. Building the table renders no audio: that happens when a caller runs an entry's make,
 * which hands the seed straight to the generator and returns the clip. The kind tells the caller
 * how to treat that clip and is written by hand beside the call, not worked out from it.
 */
#include "platform/audio/synth/SynthCatalog.h"

#include "platform/audio/synth/Synth.h"

namespace tb::Synth {

// The table is a local static, not a global, so it is built on the first call and is ready even
// for code that runs during another static's construction. Simultaneous first calls wait until it
// is complete. Later calls get the same vector, in the order written here, which is also the order
// SynthDump prints.
const std::vector<CatalogEntry>& Catalog() {
    // Keep each kind in step with its call: Scratch with loop set ends in FinishLoop, so
    // scratch.loop is a Loop, and SynthDump picks its loudness measure and target from the kind
    // alone. Names must be unique, because SynthDump makes file names of them and a second "pop"
    // would overwrite the first pop.wav. Fields left out of the braces keep their struct's
    // defaults, so crash.china is Crash with its material untouched; fields that are named must
    // follow the struct's declaration order.
    static const std::vector<CatalogEntry> entries = {
        {"pop", SoundKind::OneShot, [](uint32_t s) { return Pop({.seed = s}); }},
        {"pop.wet", SoundKind::OneShot, [](uint32_t s) { return Pop({.seed = s, .wetness = 1}); }},
        {"click.soft", SoundKind::OneShot, [](uint32_t s) { return SoftClick({.seed = s}); }},
        {"click.hard", SoundKind::OneShot, [](uint32_t s) { return HardClick({.seed = s}); }},
        {"knock", SoundKind::OneShot, [](uint32_t s) { return Knock({.seed = s}); }},
        {"thud", SoundKind::OneShot, [](uint32_t s) { return Thud({.seed = s}); }},
        {"glass.crack", SoundKind::OneShot, [](uint32_t s) { return GlassCrack({.seed = s}); }},
        {"glass.shatter", SoundKind::OneShot, [](uint32_t s) { return GlassShatter({.seed = s}); }},
        {"chime", SoundKind::OneShot, [](uint32_t s) { return Chime({.seed = s}); }},
        {"note.piano.low", SoundKind::OneShot,
         [](uint32_t s) { return Note(36, NoteTimbre::Piano, 1.5f, s); }},
        {"note.piano", SoundKind::OneShot, [](uint32_t s) { return Note(60, NoteTimbre::Piano, 1.5f, s); }},
        {"note.piano.high", SoundKind::OneShot,
         [](uint32_t s) { return Note(96, NoteTimbre::Piano, 1.5f, s); }},
        {"note.mallet", SoundKind::OneShot, [](uint32_t s) { return Note(72, NoteTimbre::Mallet, 1.0f, s); }},
        {"whoosh", SoundKind::OneShot, [](uint32_t s) { return Whoosh({.seed = s}); }},
        {"buzz", SoundKind::OneShot, [](uint32_t s) { return Buzz({.seed = s}); }},
        {"buzz.loop", SoundKind::Loop,
         [](uint32_t s) { return Buzz({.seed = s, .seconds = 1, .loop = true}); }},
        {"hum", SoundKind::Loop, [](uint32_t s) { return Hum({.seed = s, .loop = true}); }},
        {"squish", SoundKind::Loop, [](uint32_t s) { return Squish({.seed = s}); }},
        {"clink", SoundKind::OneShot, [](uint32_t s) { return Clink({.seed = s}); }},
        {"crash.china", SoundKind::OneShot, [](uint32_t s) { return Crash({.seed = s}); }},
        {"crash.glass", SoundKind::OneShot,
         [](uint32_t s) { return Crash({.seed = s, .material = CrashMaterial::Glass}); }},
        {"dice.rattle", SoundKind::OneShot, [](uint32_t s) { return DiceRattle({.seed = s}); }},
        {"snap", SoundKind::OneShot, [](uint32_t s) { return Snap({.seed = s}); }},
        {"zip.tick", SoundKind::OneShot, [](uint32_t s) { return ZipTick({.seed = s}); }},
        {"zip.whizz", SoundKind::OneShot, [](uint32_t s) { return ZipWhizz({.seed = s}); }},
        {"balloon.pop", SoundKind::OneShot, [](uint32_t s) { return BalloonPop({.seed = s}); }},
        {"bang", SoundKind::OneShot, [](uint32_t s) { return Bang({.seed = s}); }},
        {"bubble", SoundKind::OneShot, [](uint32_t s) { return Bubble({.seed = s}); }},
        {"plunger.thunk", SoundKind::OneShot, [](uint32_t s) { return PlungerThunk({.seed = s}); }},
        {"squeak", SoundKind::OneShot, [](uint32_t s) { return Squeak({.seed = s}); }},
        {"breath.in", SoundKind::OneShot, [](uint32_t s) { return Breath({.seed = s}); }},
        {"breath.out", SoundKind::OneShot, [](uint32_t s) { return Breath({.seed = s, .exhale = true}); }},
        {"phone.ring", SoundKind::OneShot, [](uint32_t s) { return PhoneRing({.seed = s}); }},
        {"key.beep", SoundKind::OneShot, [](uint32_t s) { return KeyBeep({.seed = s, .key = '5'}); }},
        {"hiss", SoundKind::Loop, [](uint32_t s) { return Hiss({.seed = s}); }},
        {"scrape", SoundKind::Loop, [](uint32_t s) { return Scrape({.seed = s}); }},
        {"rub", SoundKind::Loop, [](uint32_t s) { return Rub({.seed = s}); }},
        {"scratch", SoundKind::OneShot, [](uint32_t s) { return Scratch({.seed = s}); }},
        {"scratch.loop", SoundKind::Loop, [](uint32_t s) { return Scratch({.seed = s, .loop = true}); }},
        {"whirr", SoundKind::Loop, [](uint32_t s) { return Whirr({.seed = s}); }},
        {"fan", SoundKind::Loop, [](uint32_t s) { return FanHum({.seed = s}); }},
        {"sea", SoundKind::Ambience, [](uint32_t s) { return Sea({.seed = s}); }},
        {"rain", SoundKind::Ambience, [](uint32_t s) { return Rain({.seed = s}); }},
        {"river", SoundKind::Ambience, [](uint32_t s) { return River({.seed = s}); }},
        {"fire", SoundKind::Ambience, [](uint32_t s) { return Fire({.seed = s}); }},
        {"birds", SoundKind::Ambience, [](uint32_t s) { return Birds({.seed = s}); }},
        {"night", SoundKind::Ambience, [](uint32_t s) { return Night({.seed = s}); }},
        {"keyboard", SoundKind::Ambience, [](uint32_t s) { return Keyboard({.seed = s}); }},
    };
    // The vector lives until static destruction and is handed out const, so callers can hold on to
    // references to its entries.
    return entries;
}

}  // namespace tb::Synth
