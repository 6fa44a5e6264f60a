#pragma once

namespace toykit {
class ToyPlayer;
}

namespace GameAdd_Bowling {

// One move of the toy's scripted player (its manifest's `play`): flicks of every strength from
// the ball, slow slides across the lane, taps and rests while the ball rolls.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace GameAdd_Bowling
