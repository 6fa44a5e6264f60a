#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "toys/Game_42/HammerController.h"
#include "toys/Game_42/Rusty.h"
#include "toys/Game_42/Scene.h"
#include "toys/Game_42/Tour.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_42 {
namespace {

using tb::Quaternion;
using tb::Vector3;

class HammerTest : public ::testing::Test {
protected:
    std::unique_ptr<toykit::ToySceneHarness> toy;

    void Load(int nails = 12, uint32_t seed = 1) {
        toy = std::make_unique<toykit::ToySceneHarness>(toykit::ToySceneOptions{.seed = seed});
        toy->Load("Game_42", [nails](tb::Scene&) { BuildHammer({.nails = nails}); });
        // The first board slides in and its nails are placed.
        toy->StepSeconds(0.5f);
    }
    HammerController& Controller() { return *HammerController::Instance(); }
    Rusty& Nail(int k) { return *Controller()._rusties.at(static_cast<size_t>(k)).Get(); }
    tb::Vector2 At(const Rusty& nail) { return toy->ScreenPointOf(nail.Body()->Position()); }
    tb::Color ColourOf(const Rusty& nail) {
        return nail.Body()->Owner().GetComponent<tb::MeshRenderer>()->GetMaterial()->GetMainColor();
    }
    // Every pair of nails at least 1.2 apart.
    float Closest() {
        float closest = 1e9f;
        for (size_t i = 0; i < Controller()._rusties.size(); ++i) {
            for (size_t j = i + 1; j < Controller()._rusties.size(); ++j) {
                closest = std::min(closest, (Nail(static_cast<int>(i)).GetTransform().Position() -
                                             Nail(static_cast<int>(j)).GetTransform().Position())
                                                .Magnitude());
            }
        }
        return closest;
    }
    // Three blows straight onto the nail (a tap may land on a neighbour standing in front of it).
    void DriveHome(Rusty& nail) {
        for (int k = 0; k < Rusty::kHits; ++k) nail.HammerTap();
        toy->Step();
    }
};

TEST_F(HammerTest, TheThirdBlowCountsOnceTurnsTheColliderOffAndShinesTheNail) {
    Load();
    Rusty& nail = Nail(0);
    const float z0 = nail.Body()->Position().z;
    EXPECT_NEAR(ColourOf(nail).r, 87.0f / 255.0f, 1e-4f);
    toy->Tap(At(nail));
    // The rig stands 13.8 below the blow's target and the arm winds up, all in a tenth of a second.
    const Vector3 target(nail.GetTransform().Position().x,
                         nail.GetTransform().Position().y + Controller().yAxis, z0 - Rusty::kDrive);
    toy->Step(2);
    EXPECT_TRUE(Controller().isTab);
    EXPECT_LT((Controller().GetTransform().Position() - (target - Vector3(0, 13.8f, 0))).Magnitude(), 1e-3f);
    // A tap during the swing is dropped, not queued.
    toy->Tap(At(nail));
    toy->StepSeconds(0.15f);
    EXPECT_FALSE(Controller().isTab);
    EXPECT_EQ(nail.numberState, 1);
    EXPECT_NEAR(nail.Body()->Position().z, z0 + Rusty::kDrive, 1e-4f);
    EXPECT_LT(Quaternion::Angle(Controller().GetTransform().GetChild(0)->LocalRotation(),
                                Quaternion::Euler(0, 180, 0)),
              0.01f);
    EXPECT_EQ(toy->HapticTapCount(), 1u);

    toy->Tap(At(nail));
    toy->StepSeconds(0.15f);
    toy->Tap(At(nail));
    toy->StepSeconds(0.15f);
    EXPECT_TRUE(nail.isDone);
    EXPECT_EQ(Controller().Number(), 1);
    EXPECT_FALSE(nail.boxCollider->Enabled());
    EXPECT_EQ(ColourOf(nail), Controller()._colorDone);
    EXPECT_NEAR(nail.Body()->Position().z, HammerController::kBoardZ, 1e-3f) << "flush";
    // Once more: the blow reaches the board behind, and nothing more is counted.
    toy->Tap(At(nail));
    toy->StepSeconds(0.15f);
    EXPECT_EQ(nail.numberState, Rusty::kHits);
    EXPECT_EQ(Controller().Number(), 1);
}

class HammerSeedTest : public HammerTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(HammerSeedTest, EveryBoardHasItsNailsApartAndTheTopsComeBackToTheirPool) {
    Load(12, GetParam());
    toykit::ObjectPool& tops = *Controller().nailsPools.Get();
    for (int board = 0; board < 10; ++board) {
        EXPECT_GE(Closest(), HammerController::kNailSpacing) << "board " << board;
        for (const auto& r : Controller()._rusties) DriveHome(*r.Get());
        EXPECT_TRUE(Controller().Swapping());
        EXPECT_EQ(tops.InUseCount(), 12u) << "each nail left its top on the old board";
        toy->StepSeconds(0.5f);
        EXPECT_FALSE(Controller().Swapping());
        EXPECT_EQ(tops.InUseCount(), 0u);
        EXPECT_LE(tops.Count(), 12u) << "never a top more than the nails";
    }
    EXPECT_EQ(Controller().Number(), 120);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HammerSeedTest, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const auto& p) { return tb::test::ParamName("Seed", p.param); });

TEST_F(HammerTest, ACrowdedBoardTakesTheRoomiestPlaceAndSaysSo) {
    Load(12);
    // 120 nails in a 14 x 14 field cannot all stand 1.2 apart when placed one by one at random.
    auto& rusties = Controller()._rusties;
    const auto first = rusties;
    for (int k = 0; k < 108; ++k) rusties.push_back(first[static_cast<size_t>(k % first.size())]);
    tb::ScopedLogCapture log;
    const int fallbacks = Controller().PlaceNails();
    EXPECT_GT(fallbacks, 0);
    EXPECT_EQ(log.Count(tb::LogLevel::Warning, "no place 1.2 from the others"),
              static_cast<size_t>(fallbacks));
    rusties = first;
    // The fixture's own twelve nails, placed again, all find room.
    EXPECT_EQ(Controller().PlaceNails(), 0);
    EXPECT_GE(Closest(), HammerController::kNailSpacing);
}

// The tour's block as the driver plays it: a swing for every tap.
TEST_F(HammerTest, TheTourSwingsTheHammerAtEveryTap) {
    toy = std::make_unique<toykit::ToySceneHarness>();
    toy->Load("Game_42", BuildScene);
    ASSERT_TRUE(toy->Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_GE(toy->HapticTapCount(), 7u);
}

}  // namespace
}  // namespace Game_42
