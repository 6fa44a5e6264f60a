// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_59/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_59 {
namespace {

TEST(Soak, Game_59) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"taps"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_59
