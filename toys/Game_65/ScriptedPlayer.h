#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_65 {

// One move of the toy's scripted player (its manifest's `play`): the object picked from its
// pedestal, carried over the mouth and dropped in (or beside it), taps elsewhere and rests.
void ScriptedMove(toykit::ToyPlayer& player);
// The same quiet state at every count: nothing in the air, no shred under way, the object on its
// pedestal.
void RestQuietly(toykit::ToyPlayer& player);

}  // namespace Game_65
