// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_46/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_46 {
namespace {

TEST(Soak, Game_46) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest);
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_46
