// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/GameAdd_Candy/CandyChallengeController.h"
#include "toys/GameAdd_Candy/Manifest.h"
#include "toys/GameAdd_Candy/Scene.h"
#include "toys/kit/testing/ToySoak.h"

namespace GameAdd_Candy {
namespace {

TEST(Soak, GameAdd_Candy) {
    // One shape: candies of other shapes have other numbers of pieces, which is no leak. The play
    // must have traced lines and freed shapes.
    const toykit::SoakReport report = toykit::RunSoak(
        kManifest, {.build = [](tb::Scene&) { BuildCandy({.shapes = {CandyShape::Heart}}); },
                    .handlers =
                        [] {
                            return toykit::Census{
                                {"level handlers", (CandyChallengeController::OnLevelComplete ? 1u : 0u) +
                                                       (CandyChallengeController::OnLevelFail ? 1u : 0u)}};
                        },
                    .milestones = {"traces", "clicks"}});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace GameAdd_Candy
