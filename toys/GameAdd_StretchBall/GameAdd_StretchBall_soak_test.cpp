// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/GameAdd_StretchBall/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace GameAdd_StretchBall {
namespace {

TEST(Soak, GameAdd_StretchBall) {
    // No buttons of its own: the play must have pulled the ball instead.
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"pulls"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace GameAdd_StretchBall
