#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_67 {

// One move of the pencil box's scripted player: a pencil dragged to its place or anywhere, a
// quick tap on one, the reset button, rests.
void ScriptedMove(toykit::ToyPlayer& player);
// One move of the colour strip's: a swatch dragged to its place or anywhere, rests.
void ScriptedStripMove(toykit::ToyPlayer& player);

}  // namespace Game_67
