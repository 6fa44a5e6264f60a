#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_59 {

// One move of the toy's scripted player (its manifest's `play`): taps on fish as they pass,
// a second tap on a fish already startled, taps on the water and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_59
