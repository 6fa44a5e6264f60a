#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Keyboard {

// One move of the toy's scripted player (its manifest's `play`): keys typed, a key held, a
// finger sliding from one key over others, a switch button, and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Keyboard
