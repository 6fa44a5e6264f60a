// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_38/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_38 {
namespace {

TEST(Soak, Game_38) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"pairs", "deals"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_38
