/*
 * Runs one player's half of the board and reports when it is finished. OnInit has to come first:
 * it gathers the bubbles, ties them to this half and sets the counts the rest relies on.
 * OnCheckComplete counts finished squashes down to a win, while PopAuto takes bubbles off
 * bubblesList for the computer and reports a loss once none are left. Both results leave through
 * the controller's static OnCompleteGame event.
 */
#include "toys/Game_PopItDice/PlayerChess.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "toys/Game_PopItDice/BubbleChess.h"
#include "toys/Game_PopItDice/PlayerTurn.h"
#include "toys/Game_PopItDice/PopItDiceController.h"

namespace Game_PopItDice {

void PlayerChess::OnInit(const std::string& namePlayer) {
    bubblesList.clear();
    bubbleChess.clear();
    for (BubbleChess* bubble : GetComponentsInChildren<BubbleChess>(true)) bubbleChess.emplace_back(bubble);
    bubblesList = bubbleChess;
    for (const tb::Ref<BubbleChess>& bubble : bubbleChess) bubble->OnInit(this);
    numberTotalBubble = static_cast<int>(bubbleChess.size());
    _PlayerName = namePlayer;
}

bool PlayerChess::OnCheckCanTouch(const std::string& playerTurn) const {
    return playerTurn == _PlayerName;
}

void PlayerChess::OnCheckComplete() {
    numberTotalBubble -= 1;
    // The winner is whoever owns this half, not always the first player.
    if (numberTotalBubble <= 0) PopItDiceController::OnCompleteGame.Invoke(DisplayName(_PlayerName), true);
}

void PlayerChess::OnPopAuto(int number, std::function<void()> callback) {
    StartRoutine(PopAuto(number, std::move(callback)));
}

tb::Routine PlayerChess::PopAuto(int number, std::function<void()> callback) {
    for (int i = 0; i < number; ++i) {
        // A throw can exceed what is left: with 2 bubbles and a number of 5, pops run at 0 and
        // 0.15 s, then the third pass ends the game.
        if (bubblesList.empty()) {
            RaiseComputerWins();
            co_return;
        }
        // The share popped before this pop, so the bar trails the computer's last bubble.
        const float total = static_cast<float>(bubbleChess.size());
        // Of 4 bubbles, the first pop sends 0 and the last 0.75.
        PopItDiceController::OnHealth_Player2_Change.Invoke((total - static_cast<float>(bubblesList.size())) /
                                                            total);
        tb::Ref<BubbleChess> bubble = bubblesList.front();
        bubblesList.erase(bubblesList.begin());
        if (BubbleChess* b = bubble.Get()) b->OnBubble(_PlayerName);
        co_await tb::Seconds(kAutoPopSeconds);
    }
    // Catches a throw that took exactly the last bubble, so no turn follows on an empty half.
    if (bubblesList.empty()) {
        RaiseComputerWins();
        co_return;
    }
    co_await tb::Seconds(kAutoPopSeconds);
    if (callback) callback();
}

void PlayerChess::RaiseComputerWins() {
    PopItDiceController::OnCompleteGame.Invoke(DisplayName(_PlayerName), false);
}

std::string PlayerChess::DisplayName(const std::string& playerName) {
    std::string name = playerName;
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

void PlayerChess::DumpFields(nlohmann::json& out) const {
    out["_PlayerName"] = _PlayerName;
    out["numberTotalBubble"] = numberTotalBubble;
    out["bubbleChess"] = bubbleChess.size();
    out["bubblesList"] = bubblesList.size();
}

}  // namespace Game_PopItDice
