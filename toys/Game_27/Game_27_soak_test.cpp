// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_27/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_27 {
namespace {

// Quiet: the last flick has run out against the frame.
void Rest(toykit::ToyPlayer& p) {
    p.hand.StepSeconds(2.0f);
}

TEST(Soak, Game_27) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"drags", "boards"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_27
