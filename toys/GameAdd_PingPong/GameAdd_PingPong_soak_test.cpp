// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/GameAdd_PingPong/Manifest.h"
#include "toys/GameAdd_PingPong/ScriptedPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace GameAdd_PingPong {
namespace {

TEST(Soak, GameAdd_PingPong) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.rest = RestQuietly, .milestones = {"rallies", "hits"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace GameAdd_PingPong
