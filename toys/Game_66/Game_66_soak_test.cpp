// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_66/Manifest.h"
#include "toys/Game_66/ScriptedPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_66 {
namespace {

TEST(Soak, Game_66) {
    const toykit::SoakReport report = toykit::RunSoak(
        kManifest, {.rest = RestQuietly, .milestones = {"clicks", "strokes", "slider moves"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_66
