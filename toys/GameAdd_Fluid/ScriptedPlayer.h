#pragma once

namespace toykit {
class ToyPlayer;
}

namespace GameAdd_Fluid {

// One move of the toy's scripted player (its manifest's `play`): strokes and taps in the fluid, and a row of
// the panel's card (opened from its menu button, closed again half the time).
void ScriptedMove(toykit::ToyPlayer& player);

}  // namespace GameAdd_Fluid
