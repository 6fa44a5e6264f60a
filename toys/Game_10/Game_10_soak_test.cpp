// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "toys/Game_10/Manifest.h"
#include "toys/Game_10/ScriptedPlayer.h"
#include "toys/Game_10/TeethController.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_10 {
namespace {

// The same quiet moment at every count: no case under way (one being played is worked to its
// end, the tool's loop with it), the next button back and the finish chime rung out.
void Rest(toykit::ToyPlayer& p) {
    for (int k = 0; k < 60; ++k) {
        const TeethController* teeth = tb::FindObjectOfType<TeethController>();
        if (!teeth || teeth->CurrentCase() < 0) break;
        ScriptedMove(p);
    }
    p.hand.StepSeconds(3.0f);
}

TEST(Soak, Game_10) {
    // The player goes through cases and fiddles with the props between them.
    const toykit::SoakReport report = toykit::RunSoak(
        kManifest,
        {.rest = Rest, .milestones = {"cases started", "cases finished", "strokes", "props flipped"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_10
