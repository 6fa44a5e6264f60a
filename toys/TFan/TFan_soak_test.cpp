// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/TFan/FanController.h"
#include "toys/TFan/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace TFan {
namespace {

TEST(Soak, TFan) {
    const toykit::SoakReport report = toykit::RunSoak(
        kManifest, {.handlers =
                        [] {
                            return toykit::Census{{"fan instance", FanController::instance ? 1u : 0u}};
                        },
                    .milestones = {"on presses", "off presses", "swivels"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace TFan
