#pragma once

namespace toykit {
class ToyPlayer;
}

namespace GameAdd_Piano {

// One move: a key or two struck, or a glide up or down the keyboard.
void ScriptedMove(toykit::ToyPlayer& p);

}  // namespace GameAdd_Piano
