#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_64 {

// One move of the toy's scripted player (its manifest's `play`): taps and strokes over the current shape's
// bubbles and across the screen, the shape buttons, the swatches and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_64
