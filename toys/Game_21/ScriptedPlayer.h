#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_21 {

// One move of the wrap's scripted player (its manifest's `play`): drags across the sheet, taps,
// a charge now and then, the sheet buttons and rests. The crushing room has its own.
void ScriptedMove(toykit::ToyPlayer& player);
void ScriptedRoomMove(toykit::ToyPlayer& player);
// The room at rest: every prop crushed and a fresh set placed.
void RoomRest(toykit::ToyPlayer& player);

}  // namespace Game_21
