// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "toys/Game_PopItDice/DiceController.h"
#include "toys/Game_PopItDice/Manifest.h"
#include "toys/Game_PopItDice/PopItChessHud.h"
#include "toys/Game_PopItDice/PopItDiceController.h"
#include "toys/Game_PopItDice/ScriptedPlayer.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_PopItDice {
namespace {

bool OnTheModeScreen() {
    PopItDiceController* rules = PopItDiceController::Instance();
    PopItChessHud* hud = rules ? rules->_popItChessHud.Get() : nullptr;
    return hud && toykit::ToyPlayer::Shown(kModePanel) && hud->_hudGameMode &&
           hud->_hudGameMode->Interactable();
}

// Back to the mode screen by whichever way the screen offers, so every count sees the same state.
// One press, then the wait for the fade: each press of back starts the panels' fades again.
void Rest(toykit::ToyPlayer& p) {
    for (int guard = 0; guard < 600 && !OnTheModeScreen(); ++guard) {
        bool pressed = toykit::ToyPlayer::Shown(kModePanel) || p.TryClick(kBackButton);
        for (const char* end : kEndCards) {
            if (!pressed) pressed = p.TryClick(std::string(end) + "/ButtonHome");
        }
        p.hand.Step(5);
    }
    EXPECT_TRUE(OnTheModeScreen()) << "the duel never got back to its mode screen";
    p.hand.StepSeconds(3.0f);
}

toykit::Census Handlers() {
    return {{"OnRoleComplete entries", DiceController::OnRoleComplete.EntryCount()},
            {"OnCompleteGame entries", PopItDiceController::OnCompleteGame.EntryCount()},
            {"OnHealth_Player1_Change entries", PopItDiceController::OnHealth_Player1_Change.EntryCount()},
            {"OnHealth_Player2_Change entries", PopItDiceController::OnHealth_Player2_Change.EntryCount()}};
}

TEST(Soak, Game_PopItDice) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.rest = Rest,
                                    .handlers = Handlers,
                                    .milestones = {"clicks", "Computer games", "Dual games", "games ended",
                                                   "replays", "homes", "retreats"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_PopItDice
