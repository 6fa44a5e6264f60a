// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_74/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_74 {
namespace {

TEST(Soak, Game_74) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest);
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_74
