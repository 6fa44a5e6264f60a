#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Plug {

// One move of the toy's scripted player (its manifest's `play`): a plug carried to its own socket
// or to another, a seated plug pulled out, a plug swung about and let go, taps anywhere and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace Plug
