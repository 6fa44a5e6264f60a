// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_50/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_50 {
namespace {

TEST(Soak, Game_50) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"teeth"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_50
