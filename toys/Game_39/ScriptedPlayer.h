#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_39 {

// One move of the toy's scripted player (its manifest's `play`): taps on a domino (often the
// first of a run), quick bursts of taps anywhere, and rests while the runs fall.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_39
