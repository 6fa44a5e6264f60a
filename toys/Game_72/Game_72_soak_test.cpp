// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_72/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_72 {
namespace {

TEST(Soak, Game_72) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"slow pulls", "sweeps"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_72
