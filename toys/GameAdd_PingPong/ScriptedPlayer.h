#pragma once

namespace toykit {
class ToyPlayer;
}

namespace GameAdd_PingPong {

// One move of the toy's scripted player (its manifest's `play`): a rally, the paddle dragged
// after the ball for a few seconds (a little late, as a hand is), a sweep across the end, a tap,
// or a rest while a point is told.
void ScriptedMove(toykit::ToyPlayer& player);
// Brings the toy to a quiet moment, the same at every count: no finger down, the ball hanging at
// the serve and no sound ringing.
void RestQuietly(toykit::ToyPlayer& player);

}  // namespace GameAdd_PingPong
