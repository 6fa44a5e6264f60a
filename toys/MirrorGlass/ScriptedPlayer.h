#pragma once

namespace toykit {
class ToyPlayer;
}

namespace MirrorGlass {

// One move of the toy's scripted player (its manifest's `play`): drags that look about and walk to
// and from the mirror, taps on the toys and elsewhere, the ripple button and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace MirrorGlass
