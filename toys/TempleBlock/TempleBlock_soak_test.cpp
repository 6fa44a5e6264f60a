// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/TempleBlock/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace TempleBlock {
namespace {

TEST(Soak, TempleBlock) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"strikes", "turns"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace TempleBlock
