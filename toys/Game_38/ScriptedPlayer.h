#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_38 {

// One move of the toy's scripted player (its manifest's `play`): two face-down cards turned,
// mostly a remembered pair, sometimes a tap during the turn or on the first card again.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_38
