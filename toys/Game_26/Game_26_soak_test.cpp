// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_26/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_26 {
namespace {

TEST(Soak, Game_26) {
    // Every throw is gone 5 s after it was made.
    const toykit::SoakReport report = toykit::RunSoak(
        kManifest,
        {.rest = [](toykit::ToyPlayer& p) { p.hand.StepSeconds(5.5f); }, .milestones = {"throws"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_26
