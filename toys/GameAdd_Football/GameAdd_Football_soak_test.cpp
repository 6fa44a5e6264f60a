// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "toys/GameAdd_Football/GameController.h"
#include "toys/GameAdd_Football/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace GameAdd_Football {
namespace {

// Quiet: a ball ready on the spot and nothing on a tween (the goalkeeper walks on regardless).
void Rest(toykit::ToyPlayer& p) {
    for (int i = 0; i < 10 * 60; ++i) {
        const GameController* c = GameController::Instance();
        if (c && c->isCanShoot && tb::Tweens::ActiveCount() == 0) break;
        p.hand.Step();
    }
    p.hand.StepSeconds(1.0f);
}

TEST(Soak, GameAdd_Football) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"kicks"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace GameAdd_Football
