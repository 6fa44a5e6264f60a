#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_92 {

// One move of the toy's scripted player (its manifest's `play`): taps that switch the clipper,
// quick double taps, presses held and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_92
