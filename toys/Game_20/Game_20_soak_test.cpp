// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_20/Manifest.h"
#include "toys/Game_20/Scene.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_20 {
namespace {

TEST(Soak, Game_20) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.build = [](tb::Scene&) { BuildSlime({.spacing = 0.2f}); }});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_20
