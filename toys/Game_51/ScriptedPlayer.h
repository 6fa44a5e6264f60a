#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_51 {

// One move: a bar struck, a glissando up or down the bars, or a swap to another xylophone.
void ScriptedMove(toykit::ToyPlayer& p);

}  // namespace Game_51
