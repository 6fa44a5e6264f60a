// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Plug/Manifest.h"
#include "toys/Plug/Scene.h"
#include "toys/kit/testing/ToySoak.h"

namespace Plug {
namespace {

TEST(Soak, Plug) {
    // Two templates, so every board deals two pairs (into any of the five slots): boards of two to
    // five pairs hold different numbers of objects, which is no leak. No buttons of its own: the
    // play must have seated plugs instead.
    const toykit::SoakReport report = toykit::RunSoak(
        kManifest, {.build = [](tb::Scene&) { BuildBoard({.templates = 2}); }, .milestones = {"plugged"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Plug
