#pragma once

namespace toykit {
class ToyPlayer;
}

namespace TSoapSlasher {

// One move of the toy's scripted player (its manifest's `play`): strokes of the knife toward the
// player and back, knife moves to the side, tilts of the phone, taps and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace TSoapSlasher
