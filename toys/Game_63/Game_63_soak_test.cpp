// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_63/Manifest.h"
#include "toys/Game_63/Scene.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_63 {
namespace {

TEST(Soak, Game_63) {
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.build = [](tb::Scene&) { BuildSheet({}); }});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_63
