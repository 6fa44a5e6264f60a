#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_23 {

// One move of the toy's scripted player (its manifest's `play`): pulls back from the white ball
// of every length and direction, taps on the cloth and rests while the balls roll.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_23
