// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/BubbleGun/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace BubbleGun {
namespace {

// Quiet: the last bubbles have popped.
void Rest(toykit::ToyPlayer& p) {
    p.hand.StepSeconds(4.6f);
}

TEST(Soak, BubbleGun) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"sprays", "tilts", "swaps"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace BubbleGun
