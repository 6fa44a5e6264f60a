// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Game_57/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Game_57 {
namespace {

TEST(Soak, Game_57) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest);
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Game_57
