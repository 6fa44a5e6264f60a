#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Chalk {

// One move of the toy's scripted player (its manifest's `play`): lines and scribbles across the
// slate, a colour, the chalk/sponge switch, taps and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Chalk
