#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_78 {

// One move of the toy's scripted player (its manifest's `play`): sideways swipes that turn the
// screw out or in, a vertical one that only stops the squeak, a long run to a stop, and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_78
