// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Telephone/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Telephone {
namespace {

TEST(Soak, Telephone) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.milestones = {"keys", "hang-ups", "slides"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Telephone
