// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/MirrorGlass/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace MirrorGlass {
namespace {

TEST(Soak, MirrorGlass) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest);
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace MirrorGlass
