#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_57 {

// One move of the toy's scripted player (its manifest's `play`): taps, strokes and two-finger
// presses over the current shape's bubbles, the shape buttons, the colour button, the swatches
// and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_57
