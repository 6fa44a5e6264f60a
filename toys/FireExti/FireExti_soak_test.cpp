// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/FireExti/GameController.h"
#include "toys/FireExti/Manifest.h"
#include "toys/FireExti/MoveEx.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace FireExti {
namespace {

// A set holds three to seven fires, so a count is only comparable at the start of a set drawn
// alike: every fire still burning is brought into the spray and put out, the next set drawn from
// one seed, then the mist and steam settle.
void Rest(toykit::ToyPlayer& p) {
    GameController* controller = GameController::Instance.Get();
    MoveEx* nozzle = tb::FindObjectOfType<MoveEx>();
    if (controller && nozzle && controller->currentTotalFlame > 0) {
        const tb::Vector3 aim = nozzle->GetTransform().Position() + tb::Vector3(0.0f, -0.55f, 0.0f);
        for (tb::SceneObject* fire : controller->Burning()) {
            fire->GetTransform().SetPosition({aim.x, aim.y, GameController::kFireDepth});
        }
        tb::Random::InitState(2601);
        const int before = controller->totalFlame;
        p.hand.PressAt(p.hand.ScreenSize() * 0.5f);
        for (int i = 0; i < 400 && controller->totalFlame == before; ++i) p.hand.Step();
        p.hand.Release();
    }
    p.hand.StepSeconds(2.0f);
}

TEST(Soak, FireExti) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"sprays"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace FireExti
