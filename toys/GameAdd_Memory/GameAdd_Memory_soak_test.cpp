// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/GameAdd_Memory/Manifest.h"
#include "toys/kit/testing/ToySoak.h"

namespace GameAdd_Memory {
namespace {

TEST(Soak, GameAdd_Memory) {
    // The player clears tables, so each visit goes through new deals as well.
    const toykit::SoakReport report =
        toykit::RunSoak(kManifest, {.milestones = {"cards turned", "tables cleared"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace GameAdd_Memory
