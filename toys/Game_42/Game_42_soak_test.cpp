// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_42/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_42 {
namespace {

TEST(Soak, Game_42) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"blows", "nails"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_42
