// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_37/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_37 {
namespace {

TEST(Soak, Game_37) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.milestones = {"seen Breath In", "seen Breath Out"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_37
