#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Dice {

// One move of the toy's scripted player (its manifest's `play`): the dice counted once, then
// rolls by the button (now and then before the last one was read) or by a shake, and a wait.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Dice
