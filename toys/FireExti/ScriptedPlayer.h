#pragma once

namespace toykit {
class ToyPlayer;
}

namespace FireExti {

// One move of the toy's scripted player (its manifest's `play`): long sprays that sweep the
// nozzle slowly over the wall, short bursts, and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace FireExti
