// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_13/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_13 {
namespace {

// Quiet: every burst has had its five seconds.
void Rest(toykit::ToyPlayer& p) {
    p.hand.StepSeconds(5.2f);
}

TEST(Soak, Game_13) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"bursts"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_13
