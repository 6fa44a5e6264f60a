#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_26 {

// One move of the toy's scripted player (its manifest's `play`): taps on the wall and the floor,
// bursts of them, and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_26
