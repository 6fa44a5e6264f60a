#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_70 {

// One move of the toy's scripted player (its manifest's `play`): pushes of the plunger, some in
// quick bursts that land during a stroke, taps on the spinning top, print buttons and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_70
