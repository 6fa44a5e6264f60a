// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_51/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_51 {
namespace {

TEST(Soak, Game_51) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.milestones = {"notes", "glides", "swaps"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_51
