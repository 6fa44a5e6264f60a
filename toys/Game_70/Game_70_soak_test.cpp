// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_70/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_70 {
namespace {

TEST(Soak, Game_70) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.milestones = {"pushes", "stops", "clicks"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_70
