#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_27 {

// One move of the toy's scripted player (its manifest's `play`): a tile dragged along its row or
// column, slowly or flicked, now and then a drag across the diagonal or on the frame.
void ScriptedMove(toykit::ToyPlayer& player);
// One move on the flat board: a tile dragged to a point of the board and let go there.
void ScriptedFlatMove(toykit::ToyPlayer& player);

}  // namespace Game_27
