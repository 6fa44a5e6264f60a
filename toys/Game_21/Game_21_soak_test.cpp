// The toy's soaks, the wrap and its crushing room: visits of seeded play with their scripted
// players, and nothing they spawn may stay.
#include <gtest/gtest.h>

#include "toys/Game_21/Manifest.h"
#include "toys/Game_21/Scene.h"
#include "toys/Game_21/ScriptedPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_21 {
namespace {

TEST(Soak, Game_21) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"clicks", "charges"}});
    EXPECT_TRUE(report.Passed()) << report;
}

TEST(Soak, Game_21_Broken) {
    toykit::ToyManifest room = kManifest;
    room.scene = kRoomScene;
    room.build = BuildBrokenScene;
    room.play = ScriptedRoomMove;
    const toykit::SoakReport report = toykit::RunSoak(room, {.rest = RoomRest, .milestones = {"crushes"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_21
