/*
 * Polls the rules each frame and turns their state into two status lines and two card colours.
 * Update asks StatusText for each player's line, then compares with what it last wrote, so labels
 * and cards are touched only on a change.
 */
#include "toys/Game_PopItDice/TurnHint.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toys/Game_PopItDice/PopItDiceController.h"

namespace Game_PopItDice {

namespace {

const tb::Color kCardLit{1.0f, 1.0f, 1.0f, 1.0f};
const tb::Color kCardDim{0.93f, 0.92f, 0.98f, 0.72f};

}  // namespace

std::string TurnHint::StatusText(const PopItDiceController& rules, int player, bool computer) {
    // The computer's turn keeps its line even while isPlaying is false; a human's line disappears
    // then.
    if (!rules.isPlaying && !rules.IsComputerTurn()) return "";
    if (static_cast<int>(rules._currentPlayerTurn) != player) return "";
    const bool bot = computer && player == 1;
    switch (rules._currentStatePlayer) {
        case PlayerState::OnRole:
            return bot ? "Rolling..." : "Tap to roll!";
        case PlayerState::OnRoling:
            return "Rolling...";
        case PlayerState::OnPop:
            if (rules.m_NumberDice <= 0) return "";
            // With 3 pops left, a person reads "Pop 3!" and the computer's card "Popping 3".
            return (bot ? "Popping " : "Pop ") + std::to_string(rules.m_NumberDice) + (bot ? "" : "!");
        case PlayerState::OnComplete:
            return "";
    }
    return "";
}

void TurnHint::Update() {
    const PopItDiceController* rules = PopItDiceController::Instance();
    if (!rules) return;
    const int lit = static_cast<int>(rules->_currentPlayerTurn);
    for (int p = 0; p < 2; ++p) {
        // Only a change is written: a text that is set rebuilds its glyphs.
        const std::string text = StatusText(*rules, p, computer);
        if (text != shown_[static_cast<size_t>(p)]) {
            shown_[static_cast<size_t>(p)] = text;
            if (tb::Text* label = status[static_cast<size_t>(p)].Get()) label->SetText(text);
        }
        if (lit != lit_) {
            if (tb::Image* card = cards[static_cast<size_t>(p)].Get())
                card->SetColor(p == lit ? kCardLit : kCardDim);
        }
    }
    // Stored after the loop so both cards are compared with the previous turn. The initial -2
    // matches no player, which makes the first Update colour both.
    lit_ = lit;
}

}  // namespace Game_PopItDice
