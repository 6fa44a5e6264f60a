#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_42 {

// One move of the toy's scripted player (its manifest's `play`): blows on the nails (now and then
// three in a row), taps on the bare board and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_42
