// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_54/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_54 {
namespace {

TEST(Soak, Game_54) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"strokes"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_54
