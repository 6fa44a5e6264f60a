#pragma once

namespace toykit {
class ToyPlayer;
}

namespace GameAdd_Memory {

// One move of the toy's scripted player (its manifest's `play`): a card turned, a pair found or
// missed, quick taps that come while a pair resolves, and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace GameAdd_Memory
