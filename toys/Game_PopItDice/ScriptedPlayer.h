#pragma once

namespace toykit {
class ToyPlayer;
}

namespace Game_PopItDice {

// One move of the toy's scripted player (its manifest's `play`): whole games against the computer
// and between two players (a board picked on the mode screen, throws, sweeps over the bubbles
// still up), replays, going home from the end screen, and about one game in four left half played.
void ScriptedMove(toykit::ToyPlayer& player);

// Where the scripted player finds the duel's screens.
inline constexpr const char* kModePanel = "DuelCanvas/ModePanel";
inline constexpr const char* kEndCards[] = {"DuelCanvas/EndPanel/Win/Card", "DuelCanvas/EndPanel/Lose/Card"};
inline constexpr const char* kBackButton = "DuelCanvas/PlayPanel/ButtonBack";

}  // namespace Game_PopItDice
