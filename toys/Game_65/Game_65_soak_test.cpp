// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_65/Manifest.h"
#include "toys/Game_65/ScriptedPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_65 {
namespace {

TEST(Soak, Game_65) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.rest = RestQuietly, .milestones = {"drops"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_65
