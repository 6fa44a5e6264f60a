#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_36 {

// One move of the toy's scripted player (its manifest's `play`): taps that click the pen, taps
// quick enough to land during a click, presses held and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_36
