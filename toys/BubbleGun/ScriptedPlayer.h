#pragma once

namespace toykit {
class ToyPlayer;
}

namespace BubbleGun {

// One move of the toy's scripted player (its manifest's `play`): the gun held to blow, dragged up
// and down with a finger to tilt it, tapped, the guns swapped, and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace BubbleGun
