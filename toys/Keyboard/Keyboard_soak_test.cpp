// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/Keyboard/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace Keyboard {
namespace {

TEST(Soak, Keyboard) {
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.milestones = {"keys", "clicks"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace Keyboard
