// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_83/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_83 {
namespace {

TEST(Soak, Game_83) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.milestones = {"sprays", "notes", "skins"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_83
