#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_72 {

// One move of the toy's scripted player (its manifest's `play`): the pull grabbed and drawn
// slowly up or down, swept fast from end to end, a press beside the zip, and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_72
