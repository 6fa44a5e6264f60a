#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_10 {

// One move of a player at the dentist's chair: the next button between cases, strokes of the
// tool over the dirt during one, and now and then a prop (the lamp switch, a hold button, the
// poster).
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_10
