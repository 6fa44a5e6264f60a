/*
 * Synthesizes the toy's clips in code. Make fills a TeethSounds with newly made clips and returns
 * it by value, the clips being held by shared pointers. All but the finish come from a single
 * synth call; the finish is mixed from three layers.
 */
#include "toys/Game_10/TeethSounds.h"

#include <vector>

#include "platform/audio/synth/Synth.h"
#include "toys/kit/sound/SoundLayers.h"

namespace Game_10 {

TeethSounds TeethSounds::Make() {
    namespace Synth = tb::Synth;
    TeethSounds s;
    // Every sound has its own seed. The fields are designated initializers, so they must stay in
    // the order their struct declares them.
    s.drill = Synth::Whirr(
        {.seed = 1001, .pitch = 2.2f, .size = 0.15f, .speed = 0.95f, .seconds = 2.0f, .name = "teeth.drill"});
    s.file = Synth::Scrape({.seed = 1002,
                            .pitch = 1.4f,
                            .size = 0.25f,
                            .wetness = 0.1f,
                            .speed = 0.7f,
                            .seconds = 2.0f,
                            .name = "teeth.file"});
    s.pick = Synth::Scratch(
        {.seed = 1003, .pitch = 1.2f, .size = 0.0f, .grit = 0.35f, .loop = true, .name = "teeth.pick"});
    // The second chime is pitched a fifth above the first: 1975.5 / 1318.5 is about 1.5.
    const std::vector<toykit::SoundLayers::Layer> finish = {
        {Synth::Chime({.seed = 1004, .frequency = 1318.5f, .seconds = 1.8f}), 0.0f, 1.0f},
        {Synth::Chime({.seed = 1005, .frequency = 1975.5f, .seconds = 1.6f}), 0.12f, 0.7f},
        {Synth::Sparkle({.seed = 1006, .pitch = 1.2f}), 0.05f, 0.6f},
    };
    s.finish = toykit::SoundLayers::Mix("teeth.finish", finish);
    s.flip = Synth::HardClick({.seed = 1007, .pitch = 0.9f, .name = "teeth.switch"});
    s.press = Synth::SoftClick({.seed = 1008, .pitch = 1.15f, .name = "teeth.press"});
    s.release = Synth::SoftClick({.seed = 1009, .pitch = 0.8f, .name = "teeth.release"});
    s.poster = Synth::Pop({.seed = 1010, .pitch = 1.3f, .name = "teeth.poster"});
    return s;
}

}  // namespace Game_10
