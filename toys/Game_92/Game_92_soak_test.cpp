// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "toys/Game_92/Game_92_MayCatToc.h"
#include "toys/Game_92/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_92 {
namespace {

// Quiet: the clipper switched off, its switch at rest.
void Rest(toykit::ToyPlayer& p) {
    const auto* clipper = tb::FindObjectOfType<Game_92_MayCatToc>();
    if (clipper && clipper->isOn) p.hand.Tap(p.AnyPoint());
    p.hand.StepSeconds(1.0f);
}

TEST(Soak, Game_92) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.rest = Rest, .milestones = {"switches"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_92
