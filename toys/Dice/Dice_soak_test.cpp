// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Dice/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Dice {
namespace {

TEST(Soak, Dice) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"rolls", "reads"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Dice
