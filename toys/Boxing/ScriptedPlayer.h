#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Boxing {

// One move of the toy's scripted player (its manifest's `play`): punches on the pad, flurries,
// taps off it and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Boxing
