#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_20 {

// One move of the toy's scripted player (its manifest's `play`): squeezes and two fingers in the slab,
// strokes off it, the texture buttons and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_20
