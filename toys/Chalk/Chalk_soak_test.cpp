// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Chalk/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Chalk {
namespace {

TEST(Soak, Chalk) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"clicks", "strokes"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Chalk
