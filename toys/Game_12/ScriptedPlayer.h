#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_12 {

// One move of the toy's scripted player (its manifest's `play`): flicks of an arm either way, arms
// grabbed to stop the spin, the hub dragged about and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_12
