#pragma once

namespace Game_PopItDice {

class PopItChessHud;

// Builds the duel's screens on a canvas of their own, in canvas units of the 1080 x 1920
// reference, and returns the HUD with every field it needs set:
//   DuelCanvas (PopItChessHud)
//     ModePanel      title, the board card (icon, name, Previous, Next), ButtonDual, ButtonComputer
//     PlayPanel      Computer and Dual layouts (Player1, Player2 cards with a HealthFill each),
//                    the pops-left badge and ButtonBack
//     EndPanel       Win and Lose, each with ButtonHome and ButtonReplay
// The shell's play overlay owns the top 220 units and the banner the bottom 180, so the HUD keeps
// its controls between them.
PopItChessHud* BuildHud();

}  // namespace Game_PopItDice
