#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_50 {

// One move of the toy's scripted player (its manifest's `play`): teeth pressed one at a time, a
// tooth pressed twice fast, taps beside the crocodile, and rests (long enough for a game to reset).
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_50
