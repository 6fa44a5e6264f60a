#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_54 {

// One move of the toy's scripted player (its manifest's `play`): taps that work the pump, taps
// during a stroke, presses held and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_54
