// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_Piano/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_Piano {
namespace {

TEST(Soak, Game_Piano) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.milestones = {"notes", "glides", "chords"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_Piano
