// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_82/Manifest.h"
#include "toys/Game_82/Scene.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_82 {
namespace {

TEST(Soak, Game_82) {
    // Coarse squishies: the soak counts objects, not vertices.
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.build = [](tb::Scene&) { BuildSquishies({.subdivisions = 2}); }});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_82
