#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_66 {

// One move of the toy's scripted player (its manifest's `play`): strokes of the knife, whole or
// cut short, waits while the item glides, and at the katana stand the two sliders; now and then
// the corner button between the two.
void ScriptedMove(toykit::ToyPlayer& player);
// The same quiet state at every count: at the board, the knife up, nothing in the air and a
// fresh item gliding.
void RestQuietly(toykit::ToyPlayer& player);

}  // namespace Game_66
