// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_12/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_12 {
namespace {

TEST(Soak, Game_12) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"flicks", "drags"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_12
