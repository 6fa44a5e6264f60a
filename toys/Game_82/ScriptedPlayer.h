#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_82 {

// One move of the toy's scripted player (its manifest's `play`): squeezes on the shown squishy, two fingers
// across it, squeezes anywhere, the selection buttons and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_82
