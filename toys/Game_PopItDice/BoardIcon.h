#pragma once

#include <memory>

#include "toys/Game_PopItDice/BoardDesign.h"

namespace tb {
class UiSprite;
}

namespace Game_PopItDice {

// The board as the mode screen shows it: its outline in its two colours, seen from player 1's
// side (player 1's half at the bottom), with its bubbles and a soft shadow.
std::shared_ptr<tb::UiSprite> BoardIcon(const BoardDesign& design);

}  // namespace Game_PopItDice
