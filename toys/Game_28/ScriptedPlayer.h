#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_28 {

// One move of the toy's scripted player (its manifest's `play`): a petal on the flower pressed
// and let go, now and then held a while first, or a fallen petal picked up and dropped again.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_28
