// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "toys/FireExti/Flame.h"
#include "toys/FireExti/GameController.h"
#include "toys/FireExti/Manifest.h"
#include "toys/FireExti/MoveEx.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace FireExti {
namespace {

// The same quiet moment at every count: a set of 3 to 7 fires burns at any time, so the rest
// puts out the one burning (its fires moved into the spray) with the game's draws seeded alike,
// and the set that follows is the same set every time.
void Rest(toykit::ToyPlayer& p) {
    auto* nozzle = tb::FindObjectOfType<MoveEx>();
    GameController* game = GameController::Instance.Get();
    if (!nozzle || !game) return;
    const int set = game->Sets();
    tb::Random::InitState(2601);
    const tb::Vector3 n = nozzle->GetTransform().Position();
    for (Flame* f : tb::FindObjectsOfType<Flame>()) {
        f->GetTransform().SetPosition({n.x, n.y - 0.6f, GameController::kWallDepth});
    }
    p.hand.Step();
    p.hand.PressAt(p.hand.ScreenSize() * 0.5f);
    for (int i = 0; i < 600 && game->Sets() == set; ++i) p.hand.Step();
    p.hand.Release();
    p.hand.StepSeconds(1.0f);
}

TEST(Soak, FireExti) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"sprays"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace FireExti
