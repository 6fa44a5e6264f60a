// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_16/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_16 {
namespace {

TEST(Soak, Game_16) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"slider moves"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_16
