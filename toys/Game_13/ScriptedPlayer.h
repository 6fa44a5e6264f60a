#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_13 {

// One move of the toy's scripted player (its manifest's `play`): the sparkler drawn about and
// lifted, quick taps that burst where they land, and rests while the bursts fade.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Game_13
