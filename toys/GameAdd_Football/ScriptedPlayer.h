#pragma once

namespace toykit {
class ToyPlayer;
}

namespace GameAdd_Football {

// One move of the toy's scripted player (its manifest's `play`): flicks off the ball on the spot
// at every angle and pace, slow drags that let go on the ball, taps and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace GameAdd_Football
