#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_16 {

// One move of the toy's scripted player (its manifest's `play`): a slider's knob dragged to a new
// level, a press on a track, taps off the panel and rests while the mix plays.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_16
