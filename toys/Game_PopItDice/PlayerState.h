#pragma once

namespace Game_PopItDice {

// The steps of one turn.
enum class PlayerState : int {
    OnRole = 0,      // waiting for a throw
    OnRoling = 1,    // dice in flight
    OnPop = 2,       // popping
    OnComplete = 3,  // turn over
};

}  // namespace Game_PopItDice
