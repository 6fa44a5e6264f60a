#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_27 {

// One move of the toy's scripted player (its manifest's `play`): a tile beside the gap pushed into
// it, slowly or with a flick, a drag of any tile anywhere, a tap, a rest, and at times the other
// board.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_27
