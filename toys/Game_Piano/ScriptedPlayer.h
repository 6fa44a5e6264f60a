#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_Piano {

// One move: a key struck, a chord of two fingers, or a glide along a row.
void ScriptedMove(toykit::ToyPlayer& p);

}  // namespace Game_Piano
