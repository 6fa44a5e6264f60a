#pragma once

namespace toykit {
class ToyPlayer;
}

namespace TFan {

// One move of the toy's scripted player (its manifest's `play`): presses held on the on and off
// buttons, holds on the screen's sides that turn the head, quick taps and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace TFan
