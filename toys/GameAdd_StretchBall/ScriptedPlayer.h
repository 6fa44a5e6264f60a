#pragma once

namespace toykit {
class ToyPlayer;
}

namespace GameAdd_StretchBall {

// One move of the toy's scripted player (its manifest's `play`): pulls of the ball short and
// long, let go to fling it, taps on the felt and the rails, and rests while it glides home.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace GameAdd_StretchBall
