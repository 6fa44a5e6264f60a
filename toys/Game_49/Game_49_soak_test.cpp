// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_49/Manifest.h"
#include "toys/Game_49/ScriptedPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_49 {
namespace {

TEST(Soak, Game_49) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.rest = RestQuietly, .milestones = {"flips", "both"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_49
