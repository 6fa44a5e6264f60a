// What the pop-it dice duel costs on the CPU: a whole frame with both dice rolling on the board
// and the HUD up (rules, dice watch, physics, tweens, UI layout and batching, the null renderer),
// a frame in which a drag pops a bubble while others squash and the board leans, and the scene
// build the loading overlay waits for.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_PopItDice/BoardChess.h"
#include "toys/Game_PopItDice/BubbleChess.h"
#include "toys/Game_PopItDice/Dice.h"
#include "toys/Game_PopItDice/DiceController.h"
#include "toys/Game_PopItDice/PlayerChess.h"
#include "toys/Game_PopItDice/PopItDiceController.h"
#include "toys/Game_PopItDice/Scene.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace {

using Game_PopItDice::Dice;
using Game_PopItDice::DiceController;
using Game_PopItDice::PopItDiceController;

PopItDiceController& StartGame(toykit::ToySceneHarness& toy) {
    toy.Load("Game_PopItDice", Game_PopItDice::BuildScene);
    toy.Click("DuelCanvas/ModePanel/ButtonDual");
    toy.StepSeconds(0.5f);
    return *PopItDiceController::Instance();
}

bool Slowing(const Dice& die) {
    return die._rigid->IsKinematic() || die._rigid->Velocity().Magnitude() < 0.4f;
}

// The dice are thrown again from player 1's point whenever one of them is about to come to rest,
// so every measured frame has both of them tumbling across the board.
void BM_DuelFrameDiceRollingHudUp(benchmark::State& state) {
    toykit::ToySceneHarness toy;
    PopItDiceController& rules = StartGame(toy);
    DiceController& dice = *rules._diceController;
    const tb::Vector3 from = rules._point_player1->Position();
    const tb::Vector3 dir = rules._pointMiddleDice - from;
    int throws = 0;
    for (auto _ : state) {
        if (Slowing(*dice._dice_1) || Slowing(*dice._dice_2)) {
            dice.OnInit(from);
            dice.OnRole(dir);
            rules._currentStatePlayer = Game_PopItDice::PlayerState::OnRoling;
            ++throws;
        }
        toy.Step();
    }
    state.counters["throws"] = throws;
}
BENCHMARK(BM_DuelFrameDiceRollingHudUp)->Unit(benchmark::kMicrosecond);

// One pop a frame for as long as the half has bubbles, each squashing for a fifth of a second
// while the board leans toward the latest; the half is rebuilt when it runs out.
void BM_DuelFramePopping(benchmark::State& state) {
    toykit::ToySceneHarness toy;
    PopItDiceController& rules = StartGame(toy);
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game_PopItDice::PlayerChess& half = *rules.CurrentBoard()->_chess_1;
        if (next >= half.bubbleChess.size()) {
            for (const auto& bubble : half.bubbleChess) {
                bubble->isChanged = false;
                bubble->GetTransform().SetLocalScale(tb::Vector3::one());
            }
            half.numberTotalBubble = 1000;
            next = 0;
        }
        state.ResumeTiming();
        half.bubbleChess[next++]->OnBubble("player_1");
        toy.Step();
    }
}
BENCHMARK(BM_DuelFramePopping)->Unit(benchmark::kMicrosecond);

void BM_LoadDuelScene(benchmark::State& state) {
    toykit::ToySceneHarness toy;
    for (auto _ : state) toy.Load("Game_PopItDice", Game_PopItDice::BuildScene);
}
BENCHMARK(BM_LoadDuelScene)->Unit(benchmark::kMillisecond);

}  // namespace
