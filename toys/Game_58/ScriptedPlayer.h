#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_58 {

// One move of the toy's scripted player (its manifest's `play`): squeezes and strokes on the ball, two
// fingers on it, the spin and skin buttons and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_58
