// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_64/Manifest.h"
#include "toys/Game_64/Scene.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_64 {
namespace {

TEST(Soak, Game_64) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.build = [](tb::Scene&) { BuildBoard({}); }});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_64
