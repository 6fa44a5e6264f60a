#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_37 {

// One move of the toy's scripted player (its manifest's `play`): the guide takes no input, so the
// player mostly watches, tallying the halves it saw, and now and then taps, which must change
// nothing.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_37
