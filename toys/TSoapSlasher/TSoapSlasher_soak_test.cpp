// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "toys/TSoapSlasher/Manifest.h"
#include "toys/TSoapSlasher/Scene.h"
#include "toys/TSoapSlasher/SoapGenerator.h"
#include "toys/TSoapSlasher/SwordController.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace TSoapSlasher {
namespace {

// The same state at every count: the bar in play cut through, the next one slid in untouched and
// the old one gone with its blocks.
void FreshBar(toykit::ToyPlayer& p) {
    const SoapGenerator* generator = SoapGenerator::instance.Get();
    if (!generator) return;
    const int bars = generator->BarsMade();
    for (int frame = 0; frame < 30 && generator->BarsMade() == bars; ++frame) {
        SwordController* knife = SwordController::instance.Get();
        if (!knife || !knife->soap || knife->layerIndex < 0 || knife->layerIndex >= knife->numLayer) break;
        if (knife->WaitingForReach()) {
            tb::Transform& t = knife->GetTransform();
            t.SetPosition({t.Position().x, t.Position().y, knife->ReleaseThreshold()});
        } else {
            knife->knifeGoingDown = true;
            tb::Transform* layer = knife->soap->GetChild(knife->layerIndex);
            for (int j = 0; j < layer->ChildCount() && generator->BarsMade() == bars; ++j)
                knife->TryCut(*layer->GetChild(j));
        }
        p.hand.Step();
    }
    p.hand.StepSeconds(3.0f);
}

TEST(Soak, TSoapSlasher) {
    // Bars of one small size and no rainbow bar: bars of other sizes hold other numbers of blocks,
    // which is no leak, and a small one keeps the physics quick. No buttons of its own.
    const toykit::SoakReport report = toykit::RunSoak(
        kManifest, {.build = [](tb::Scene&) { BuildSoap({.numX = 6, .numZ = 8, .rainbowChance = 0}); },
                    .rest = FreshBar,
                    .milestones = {"strokes"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace TSoapSlasher
