// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_78/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_78 {
namespace {

TEST(Soak, Game_78) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"out", "in", "vertical"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_78
