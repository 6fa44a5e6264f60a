#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_34 {

// One move of the toy's scripted player (its manifest's `play`): taps on bulbs in flight, taps
// on empty air and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_34
