#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_74 {

// One move of the toy's scripted player (its manifest's `play`): taps, quick double presses and
// slides across the board's buttons, the tabs and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_74
