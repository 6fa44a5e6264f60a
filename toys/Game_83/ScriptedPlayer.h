#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_83 {

// One move of the toy's scripted player (its manifest's `play`): a hold that sprays while the
// finger wanders, a quick tap, a note or skin button, and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_83
