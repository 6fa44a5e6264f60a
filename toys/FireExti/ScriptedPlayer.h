#pragma once

namespace toykit {
class ToyPlayer;
}

namespace FireExti {

// One move of the toy's scripted player (its manifest's `play`): sprays while dragging the horn
// about, sprays holding still, short bursts and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace FireExti
