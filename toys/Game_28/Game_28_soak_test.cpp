// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_28/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_28 {
namespace {

// Quiet: every petal in the air has landed.
void Rest(toykit::ToyPlayer& p) {
    p.hand.StepSeconds(2.5f);
}

TEST(Soak, Game_28) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"plucks", "regrabs", "regrown"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_28
