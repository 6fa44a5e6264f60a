// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_27/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_27 {
namespace {

TEST(Soak, Game_27) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"drags", "flicks"}});
    EXPECT_TRUE(report.Passed()) << report;
}

TEST(Soak, Game_27_Flat) {
    const toykit::SoakReport report = toykit::RunSoak(kFlatManifest, {.milestones = {"flat drags"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_27
