#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_55 {

// One move of the toy's scripted player (its manifest's `play`): at the pane, taps, held
// fingers and slow strokes that crack it; in the cutting room, strokes across the glassware and
// taps on it; now and then the corner button between the two.
void ScriptedMove(toykit::ToyPlayer& player);
// Brings the toy to the same quiet state: the cutting room's table freshly laid (everything on it
// shattered and its pieces gone), then back at the pane with the crack pool at its largest and
// every crack faded into it.
void RestQuietly(toykit::ToyPlayer& player);

}  // namespace Game_55
