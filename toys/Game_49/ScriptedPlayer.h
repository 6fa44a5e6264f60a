#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_49 {

// One move of the toy's scripted player (its manifest's `play`): a thumb on one half of the
// screen for a flick or a long hold (cradling the ball), both thumbs together, a quick
// left-right rally, or a rest while the ball runs.
void ScriptedMove(toykit::ToyPlayer& player);
// Brings the toy to a quiet moment, the same at every count: no thumb down, no sound ringing and
// no star between its collection and the next. The table never stops, so it waits (up to ten
// seconds) for such a moment between the ball's hits.
void RestQuietly(toykit::ToyPlayer& player);

}  // namespace Game_49
