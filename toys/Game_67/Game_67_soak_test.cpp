// The toys' soaks: visits of seeded play with each scripted player, and nothing spawned may stay.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_67/ColorSort.h"
#include "toys/Game_67/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_67 {
namespace {

// Quiet: a tin open for sorting, no pencil held and nothing gliding.
void Rest(toykit::ToyPlayer& p) {
    for (int i = 0; i < 20 * 60; ++i) {
        const ColorSort* sort = tb::FindObjectOfType<ColorSort>();
        if (sort && sort->isOnPlay && !sort->PencilDrag() && tb::Tweens::ActiveCount() == 0) break;
        p.hand.Step();
    }
    p.hand.StepSeconds(0.5f);
}

TEST(Soak, Game_67) {
    // Tins are solved and reset, so every visit changes tins too.
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"pencils moved", "tins solved", "resets"}});
    EXPECT_TRUE(report.Passed()) << report;
}

TEST(Soak, Game_67_Strip) {
    const toykit::SoakReport report =
        toykit::RunSoak(kStripManifest, {.milestones = {"swatches moved", "strips solved"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_67
