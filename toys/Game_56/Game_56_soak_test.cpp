// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_56/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_56 {
namespace {

// Quiet: every burst has gone back to the idle list.
void Rest(toykit::ToyPlayer& p) {
    p.hand.StepSeconds(2.2f);
}

TEST(Soak, Game_56) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"sweeps"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_56
