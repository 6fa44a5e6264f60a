// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "toys/Game_39/DominoController.h"
#include "toys/Game_39/Manifest.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_39 {
namespace {

// Quiet: every marble home in the pool and nothing on a tween.
void Rest(toykit::ToyPlayer& p) {
    for (int i = 0; i < 6 * 60; ++i) {
        const DominoController* c = DominoController::Instance();
        const toykit::ObjectPool* pool = c ? c->poolBullet.Get() : nullptr;
        if (pool && pool->InUseCount() == 0 && tb::Tweens::ActiveCount() == 0) break;
        p.hand.Step();
    }
    p.hand.StepSeconds(0.5f);
}

TEST(Soak, Game_39) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"shots", "resets"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_39
