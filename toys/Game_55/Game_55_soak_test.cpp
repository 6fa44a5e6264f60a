// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_55/Manifest.h"
#include "toys/Game_55/ScriptedPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_55 {
namespace {

TEST(Soak, Game_55) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.rest = RestQuietly, .milestones = {"clicks", "cuts", "taps on glass"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_55
