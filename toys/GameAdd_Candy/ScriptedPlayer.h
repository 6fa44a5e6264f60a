#pragma once

namespace toykit {
class ToyPlayer;
}

namespace GameAdd_Candy {

// One move of the toy's scripted player (its manifest's `play`): the needle along a stretch of a
// break line, strokes across the candy, scribbles, the Next and Reset buttons when they show,
// taps and rests.
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace GameAdd_Candy
