#pragma once

namespace toykit {
class ToyPlayer;
}

namespace TempleBlock {

// One move of the toy's scripted player (its manifest's `play`): taps that strike the block, taps
// quick enough to land during a strike, sideways swipes that turn it, and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace TempleBlock
