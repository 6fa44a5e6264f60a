// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/GameAdd_Piano/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace GameAdd_Piano {
namespace {

TEST(Soak, GameAdd_Piano) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"notes", "glides"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace GameAdd_Piano
