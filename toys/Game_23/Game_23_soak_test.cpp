// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_23/Ball.h"
#include "toys/Game_23/Manifest.h"
#include "toys/Game_23/SnookerController.h"
#include "toys/Game_23/WhiteBall.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_23 {
namespace {

bool TableStill() {
    const SnookerController* c = SnookerController::Instance();
    if (!c || c->IsTimedCallPending("OnReset") || tb::Tweens::ActiveCount() > 0) return false;
    const WhiteBall* white = c->_whiteBall.Get();
    if (!white || white->IsMoving()) return false;
    for (const tb::Ref<Ball>& ball : c->_balls) {
        const Ball* b = ball.Get();
        if (b && b->Owner().ActiveSelf() && b->_rigid && b->_rigid.Get()->Velocity().Magnitude() > 0.05f)
            return false;
    }
    return true;
}

// Quiet: every ball at rest, no reset pending and the camera back at its size.
void Rest(toykit::ToyPlayer& p) {
    for (int i = 0; i < 20 * 60 && !TableStill(); ++i) p.hand.Step();
    p.hand.StepSeconds(1.0f);
}

TEST(Soak, Game_23) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"shots"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_23
