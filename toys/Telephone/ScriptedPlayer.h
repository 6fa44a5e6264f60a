#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Telephone {

// One move of the toy's scripted player (its manifest's `play`): keys typed, some pressed again
// while they move, and the handset lifted, slid along the desk and set down, now and then on its
// cradle.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Telephone
