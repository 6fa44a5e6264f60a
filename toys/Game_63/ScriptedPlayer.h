#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_63 {

// One move of the toy's scripted player (its manifest's `play`): taps and strokes over the bubbles, taps
// anywhere, the swatches and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_63
