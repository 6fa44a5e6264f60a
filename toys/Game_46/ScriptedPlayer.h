#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_46 {

// One move of the toy's scripted player (its manifest's `play`): presses and drags on the
// controls, turns of the cube, the skins, the buzz pad and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_46
