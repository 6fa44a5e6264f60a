// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "toys/GameAdd_Bowling/Bowling.h"
#include "toys/GameAdd_Bowling/BowlingBall.h"
#include "toys/GameAdd_Bowling/BowlingController.h"
#include "toys/GameAdd_Bowling/Manifest.h"
#include "toys/GameAdd_Bowling/PinController.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace GameAdd_Bowling {
namespace {

bool PinsStill(const PinController& rack) {
    if (!rack.AnyPinLeft()) return false;
    for (const tb::Ref<Bowling>& pin : rack.bowlings) {
        const Bowling* p = pin.Get();
        if (!p || !p->Owner().ActiveSelf()) continue;
        const tb::Rigidbody* body = p->GetComponent<tb::Rigidbody>();
        if (body && body->Velocity().Magnitude() > 0.05f) return false;
    }
    return true;
}

// Quiet: the ball home, pins left on the deck and lying still, and nothing moving on a tween.
void Rest(toykit::ToyPlayer& p) {
    for (int i = 0; i < 30 * 60; ++i) {
        const tb::SceneObject* ball = tb::FindObject("Ball");
        const BowlingBall* b = ball ? ball->GetComponent<BowlingBall>() : nullptr;
        const BowlingController* c = BowlingController::Instance();
        const tb::SceneObject* rack = tb::FindObject("Rack");
        const PinController* pins = rack ? rack->GetComponent<PinController>() : nullptr;
        if (b && b->_isCanDrag && c && c->isCanThrow && pins && PinsStill(*pins) &&
            tb::Tweens::ActiveCount() == 0)
            break;
        p.hand.Step();
    }
    p.hand.StepSeconds(1.0f);
}

TEST(Soak, GameAdd_Bowling) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"throws"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace GameAdd_Bowling
