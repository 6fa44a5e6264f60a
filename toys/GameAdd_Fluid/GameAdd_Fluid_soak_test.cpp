// The toy's soak: visits of seeded play with its scripted player, and nothing it spawns may stay.
#include <gtest/gtest.h>

#include "toys/GameAdd_Fluid/FluidSolver.h"
#include "toys/GameAdd_Fluid/Manifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"

namespace GameAdd_Fluid {
namespace {

// The display switches are shared by every fluid, and the play flips them at random.
class FluidSwitches {
public:
    FluidSwitches()
        : back_(FluidSolver::BACK_COLOR), flags_{FluidSolver::shading_enable,
                                                 FluidSolver::colorful_enable,
                                                 FluidSolver::paused_check,
                                                 FluidSolver::bloom_enabled,
                                                 FluidSolver::transparent_enable,
                                                 FluidSolver::autohit_enable} {}
    ~FluidSwitches() {
        FluidSolver::BACK_COLOR = back_;
        FluidSolver::shading_enable = flags_[0];
        FluidSolver::colorful_enable = flags_[1];
        FluidSolver::paused_check = flags_[2];
        FluidSolver::bloom_enabled = flags_[3];
        FluidSolver::transparent_enable = flags_[4];
        FluidSolver::autohit_enable = flags_[5];
    }
    FluidSwitches(const FluidSwitches&) = delete;
    FluidSwitches& operator=(const FluidSwitches&) = delete;

private:
    tb::Color back_;
    bool flags_[6];
};

constexpr const char* kMenu = "Canvas/FluidPanel/ButtonMenu";
constexpr const char* kCard = "Canvas/FluidPanel/Card";

// Frozen, the fluid would not be stepped at all while it is counted.
void Rest(toykit::ToyPlayer& p) {
    if (FluidSolver::paused_check) {
        if (!p.Shown(kCard)) p.Click(kMenu);
        p.Click(std::string(kCard) + "/Rows/ButtonPaused");
    }
    if (p.Shown(kCard)) p.Click(kMenu);
    p.hand.StepSeconds(3.0f);
}

TEST(Soak, GameAdd_Fluid) {
    const FluidSwitches switches;
    const toykit::SoakReport report = toykit::RunSoak(kManifest, {.rest = Rest});
    EXPECT_TRUE(report.Passed()) << report;
}

}  // namespace
}  // namespace GameAdd_Fluid
