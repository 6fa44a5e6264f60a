#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_56 {

// One move of the toy's scripted player (its manifest's `play`): sweeps across the wall, taps,
// a finger held still and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_56
