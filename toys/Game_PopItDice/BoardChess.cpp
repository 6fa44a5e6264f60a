/*
 * Hands each half its player's turn text and passes the computer's pops on to half 2. The first
 * frame and a computer turn share one guarded setup, so whichever comes first does it.
 */
#include "toys/Game_PopItDice/BoardChess.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "toys/Game_PopItDice/PlayerChess.h"
#include "toys/Game_PopItDice/PlayerTurn.h"

namespace Game_PopItDice {

void BoardChess::Start() {
    Setup();
}

void BoardChess::Setup() {
    if (setUp_) return;
    // Set before the halves are checked, so an incomplete board logs its error once.
    setUp_ = true;
    if (!_chess_1 || !_chess_2) {
        tb::LogError("Game_PopItDice: board ", Owner().Name(), " lacks a half");
        return;
    }
    _chess_1->OnInit(PlayerTurnText(PlayerTurn::player_1));
    _chess_2->OnInit(PlayerTurnText(PlayerTurn::player_2));
}

void BoardChess::OnPlayAI(int number, std::function<void()> callback) {
    Setup();
    if (PlayerChess* half = _chess_2.Get()) half->OnPopAuto(number, std::move(callback));
}

void BoardChess::DumpFields(nlohmann::json& out) const {
    out["numberBubbles"] = numberBubbles;
}

}  // namespace Game_PopItDice
