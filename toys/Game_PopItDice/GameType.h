#pragma once

namespace Game_PopItDice {

// How a duel is played: two people sharing the device, or player 2 played by the game.
enum class GameType : int { Dual = 0, Computer = 1 };

}  // namespace Game_PopItDice
