/*
 * Builds the one table that pairs each sound's name with a loop flag and a function that renders
 * it from a seed. Nothing is synthesised while the table is made: the work happens when a caller
 * invokes an entry's make, which passes the seed on with few or no other settings, so pop and
 * pop.wet run the same generator. The flag is written by hand beside the call, not read from the
 * clip, so the two must be kept in step.
 */
#include "platform/audio/synth/SynthCatalog.h"

#include "platform/audio/synth/Synth.h"

namespace tb::Synth {

const std::vector<CatalogEntry>& Catalog() {
    // Built on the first call and shared by later ones; the language runs this initialisation once
    // even if threads race to it. The names view string literals, which outlive the table.
    static const std::vector<CatalogEntry> entries = {
        {"pop", false, [](uint32_t s) { return Pop({.seed = s}); }},
        {"pop.wet", false, [](uint32_t s) { return Pop({.seed = s, .wetness = 1}); }},
        {"click.soft", false, [](uint32_t s) { return SoftClick({.seed = s}); }},
        {"click.hard", false, [](uint32_t s) { return HardClick({.seed = s}); }},
        {"knock", false, [](uint32_t s) { return Knock({.seed = s}); }},
        {"thud", false, [](uint32_t s) { return Thud({.seed = s}); }},
        {"glass.crack", false, [](uint32_t s) { return GlassCrack({.seed = s}); }},
        {"glass.shatter", false, [](uint32_t s) { return GlassShatter({.seed = s}); }},
        {"chime", false, [](uint32_t s) { return Chime({.seed = s}); }},
        {"note.piano.low", false, [](uint32_t s) { return Note(36, NoteTimbre::Piano, 1.5f, s); }},
        {"note.piano", false, [](uint32_t s) { return Note(60, NoteTimbre::Piano, 1.5f, s); }},
        {"note.piano.high", false, [](uint32_t s) { return Note(96, NoteTimbre::Piano, 1.5f, s); }},
        {"note.mallet", false, [](uint32_t s) { return Note(72, NoteTimbre::Mallet, 1.0f, s); }},
        {"whoosh", false, [](uint32_t s) { return Whoosh({.seed = s}); }},
        {"buzz", false, [](uint32_t s) { return Buzz({.seed = s}); }},
        {"buzz.loop", true, [](uint32_t s) { return Buzz({.seed = s, .seconds = 1, .loop = true}); }},
        {"hum", true, [](uint32_t s) { return Hum({.seed = s, .loop = true}); }},
        {"squish", true, [](uint32_t s) { return Squish({.seed = s}); }},
        {"sea", true, [](uint32_t s) { return Sea({.seed = s}); }},
        {"rain", true, [](uint32_t s) { return Rain({.seed = s}); }},
        {"river", true, [](uint32_t s) { return River({.seed = s}); }},
        {"fire", true, [](uint32_t s) { return Fire({.seed = s}); }},
        {"birds", true, [](uint32_t s) { return Birds({.seed = s}); }},
        {"night", true, [](uint32_t s) { return Night({.seed = s}); }},
        {"keyboard", true, [](uint32_t s) { return Keyboard({.seed = s}); }},
    };
    return entries;
}

}  // namespace tb::Synth
