#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_28 {

// One move of the toy's scripted player (its manifest's `play`): a petal still on the flower
// plucked, a fallen petal picked up and dropped again, a press held a while, taps beside the
// flower, and rests long enough for petals to land.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_28
