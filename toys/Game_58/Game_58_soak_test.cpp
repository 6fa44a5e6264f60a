// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_58/Manifest.h"
#include "toys/Game_58/Scene.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_58 {
namespace {

TEST(Soak, Game_58) {
    const toykit::SoakReport report = toykit::RunSoak(
        kManifest,
        {.build = [](tb::Scene&) { BuildBall({.longitudeSegments = 32, .latitudeSegments = 16}); }});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_58
