#pragma once

#include <string>

namespace Game_PopItDice {

// Whose turn it is. Its text ("player_1", "player_2") is also the owner tag of each half of the
// board: a bubble may be popped only on its own half's turn.
enum class PlayerTurn : int { player_1 = 0, player_2 = 1 };

inline std::string PlayerTurnText(PlayerTurn turn) {
    return turn == PlayerTurn::player_1 ? "player_1" : "player_2";
}

inline PlayerTurn OtherPlayer(PlayerTurn turn) {
    return turn == PlayerTurn::player_1 ? PlayerTurn::player_2 : PlayerTurn::player_1;
}

}  // namespace Game_PopItDice
