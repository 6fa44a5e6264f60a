/*
 * Plays the duel by itself, one move per call of ScriptedMove, choosing each move from what is on
 * screen and whose turn it is. It reads the HUD and the controller directly but acts only through
 * clicks, taps and drags, so its moves take the same input path as a person's. The tallies count
 * what it did.
 */
#include "toys/Game_PopItDice/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "toys/Game_PopItDice/BoardChess.h"
#include "toys/Game_PopItDice/BubbleChess.h"
#include "toys/Game_PopItDice/PlayerChess.h"
#include "toys/Game_PopItDice/PopItChessHud.h"
#include "toys/Game_PopItDice/PopItDiceController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_PopItDice {

namespace {

using tb::Vector2;

PlayerChess* CurrentHalf(PopItDiceController& rules) {
    BoardChess* board = rules.CurrentBoard();
    if (!board) return nullptr;
    return rules._currentPlayerTurn == PlayerTurn::player_1 ? board->_chess_1.Get() : board->_chess_2.Get();
}

// The end screen takes its buttons only once it has faded in.
bool LeaveTheEndScreen(toykit::ToyPlayer& p) {
    for (const char* end : kEndCards) {
        if (!p.Shown(end)) continue;
        const bool replay = p.Chance(0.7f);
        if (p.TryClick(std::string(end) + (replay ? "/ButtonReplay" : "/ButtonHome"))) {
            ++p.tally["games ended"];
            ++p.tally[replay ? "replays" : "homes"];
        } else {
            // The card is up but its button did not take the click, so some time passes and the
            // move still counts as spent. Returning true keeps the caller from trying anything
            // else under the card.
            p.hand.Step(5);
        }
        return true;
    }
    return false;
}

void PickAGame(toykit::ToyPlayer& p) {
    const std::string mode = kModePanel;
    // Of five equal outcomes, two step through the boards, one starts a Dual game and the
    // remaining two start one against the computer.
    switch (p.Below(5)) {
        case 0:
            p.Click(mode + "/BoardCard/Next");
            break;
        case 1:
            p.Click(mode + "/BoardCard/Previous");
            break;
        case 2:
            p.Click(mode + "/ButtonDual");
            ++p.tally["Dual games"];
            break;
        default:
            p.Click(mode + "/ButtonComputer");
            ++p.tally["Computer games"];
            break;
    }
}

void Throw(toykit::ToyPlayer& p) {
    if (p.Chance(0.03f)) {
        // About one game in four is left half played; the button waits for its panel to fade in.
        if (p.TryClick(kBackButton)) ++p.tally["retreats"];
    } else if (p.Chance(0.15f)) {
        p.Squeeze(p.AnyPoint(), 30.0f);  // held too long: no throw
    } else {
        p.hand.Tap({270.0f, p.Between(300.0f, 700.0f)});
    }
}

// A sweep over the bubbles still up, in a random order.
void Pop(toykit::ToyPlayer& p, PlayerChess* half) {
    if (!half) return;
    std::vector<Vector2> up;
    for (const auto& b : half->bubbleChess) {
        if (b && !b->isChanged) up.push_back(p.hand.ScreenPointOf(b->Owner()));
    }
    // Besides having nothing left to pop, one move in five is a stray tap, which may hit anything.
    if (up.empty() || p.Chance(0.2f)) {
        p.hand.Tap(p.AnyPoint());
        return;
    }
    // Between one and all of the standing bubbles are visited. The list is not shortened as points
    // are drawn, so a bubble can come up twice and a sweep of four may pop fewer. It may also
    // outlast the turn's allowance, which PopStep enforces.
    const int count = 1 + p.Below(static_cast<int>(up.size()));
    p.hand.PressAt(p.OneOf(up));
    for (int i = 1; i < count; ++i) p.hand.DragTo(p.OneOf(up));
    p.hand.Release();
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    PopItDiceController* rules = PopItDiceController::Instance();
    PopItChessHud* hud = rules ? rules->_popItChessHud.Get() : nullptr;
    if (!hud) {
        p.hand.Step();
        return;
    }
    // Tested first because isPlaying is also false after a game, and the waiting branch below
    // would otherwise leave the end screen standing.
    if (LeaveTheEndScreen(p)) return;
    const tb::CanvasGroup* mode = hud->_hudGameMode.Get();
    // A panel that is still fading can be shown without taking clicks, so both are checked.
    if (p.Shown(kModePanel) && mode && mode->Interactable()) {
        PickAGame(p);
        return;
    }
    if (!rules->isPlaying || rules->IsComputerTurn()) {
        // Fades, dice in flight and the computer's own turn; a finger on the screen changes nothing.
        if (p.Chance(0.1f)) {
            p.hand.Tap(p.AnyPoint());
        } else {
            p.hand.Step(1 + p.Below(20));
        }
        return;
    }
    switch (rules->_currentStatePlayer) {
        case PlayerState::OnRole:
            Throw(p);
            break;
        case PlayerState::OnPop:
            Pop(p, CurrentHalf(*rules));
            break;
        default:
            // Dice rolling or a turn changing hands: a single step, so the next state is noticed
            // at once.
            p.hand.Step();
    }
}

}  // namespace Game_PopItDice
