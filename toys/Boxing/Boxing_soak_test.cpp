// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Boxing/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Boxing {
namespace {

// Quiet: every impact effect has burnt out and removed itself.
void Rest(toykit::ToyPlayer& p) {
    p.hand.StepSeconds(0.6f);
}

TEST(Soak, Boxing) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"punches"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Boxing
