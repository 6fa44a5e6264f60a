#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "toys/Game_28/FlowerGame.h"
#include "toys/Game_28/GroungMgr.h"
#include "toys/Game_28/PetalScript.h"
#include "toys/Game_28/Scene.h"
#include "toys/Game_28/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_28 {
namespace {

using tb::Vector3;

class FlowerTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_28", BuildScene); }
    FlowerGame& Flower() { return *tb::FindObjectOfType<FlowerGame>(); }
    std::string Count() { return Flower().textAll->GetText(); }
    PetalScript& Petal(int k) { return *Flower().lstTrans[static_cast<size_t>(k)]; }
    void Press(const PetalScript& petal) { toy.PressAt(toy.ScreenPointOf(PetalGrip(petal))); }
    // Lowest first, so no falling petal passes in front of the next one.
    static constexpr int kOrder[kPetals] = {5, 4, 6, 3, 7, 2, 8, 1, 9, 0};
    void Pluck(int k) {
        Press(Petal(kOrder[k]));
        toy.Step();
        toy.Release();
    }
    bool Whole() {
        for (const tb::Ref<PetalScript>& p : Flower().lstTrans) {
            if (!p->isDefault || (p->GetTransform().Position() - p->posStart).Magnitude() > 1e-4f)
                return false;
            if (!p->rigid->IsKinematic() || p->rigid->UseGravity()) return false;
        }
        return Flower().numberPetal == kPetals;
    }
};

TEST_F(FlowerTest, EveryPetalPluckedCountsAndTheFlowerRegrowsOnLandingForAnotherRound) {
    ASSERT_EQ(Flower().lstTrans.size(), static_cast<size_t>(kPetals));
    toy.ClearRecords();
    Pluck(0);
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(toy.OneShotCount(), 1u);
    // Held, a petal stays where it is; let go, it falls.
    Press(Petal(kOrder[1]));
    toy.StepSeconds(0.5f);
    EXPECT_LT((Petal(kOrder[1]).GetTransform().Position() - Petal(kOrder[1]).posStart).Magnitude(), 1e-3f);
    toy.Release();
    for (int k = 2; k < kPetals; ++k) Pluck(k);
    EXPECT_EQ(Count(), "10");
    EXPECT_EQ(Flower().numberPetal, 0);
    toy.StepSeconds(4.0f);
    EXPECT_TRUE(Whole());
    for (int k = 0; k < kPetals; ++k) Pluck(k);
    EXPECT_EQ(Count(), "20");
    toy.StepSeconds(4.0f);
    EXPECT_TRUE(Whole());
}

TEST_F(FlowerTest, AFallenPetalPickedUpAgainCountsNothingAndIsSilent) {
    Pluck(0);
    toy.StepSeconds(3.0f);
    EXPECT_LT(PetalGrip(Petal(kOrder[0])).y, 0.5f);
    toy.ClearRecords();
    Press(Petal(kOrder[0]));
    toy.StepSeconds(0.3f);
    toy.Release();
    toy.StepSeconds(1.0f);
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(toy.OneShotCount(), 0u);
    // With sound off a pluck counts and is silent.
    toy.Settings()->SetIsSoundOn(false);
    Pluck(1);
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(toy.OneShotCount(), 0u);
}

TEST_F(FlowerTest, TheLastPetalLandingOnAFallenOneRegrowsTheFlower) {
    for (int k = 0; k < kPetals - 1; ++k) Pluck(k);
    toy.StepSeconds(3.0f);
    // Only the heap can tell the flower now: the ground says nothing, and a fallen petal stands
    // just under the last one.
    tb::Destroy(tb::FindObjectOfType<GroungMgr>());
    PetalScript& under = Petal(kOrder[0]);
    const PetalScript& last = Petal(kOrder[kPetals - 1]);
    under.rigid->SetIsKinematic(true);
    under.GetTransform().SetPositionAndRotation(last.posStart + Vector3(0.0f, -1.2f, 0.0f),
                                                last.quaternionStart);
    toy.Step(2);
    Pluck(kPetals - 1);
    toy.StepSeconds(2.0f);
    EXPECT_TRUE(Whole());
    EXPECT_EQ(Count(), "10");
}

TEST_F(FlowerTest, APetalHeldWhenTheFlowerRegrowsIsLetGo) {
    for (int k = 0; k < kPetals - 1; ++k) Pluck(k);
    toy.StepSeconds(3.0f);
    Pluck(kPetals - 1);
    // A fallen petal picked up while the last one falls, and held until after it lands.
    Press(Petal(kOrder[0]));
    toy.StepSeconds(3.0f);
    toy.Release();
    toy.StepSeconds(0.5f);
    EXPECT_TRUE(Whole());
    EXPECT_EQ(Count(), "10");
}

TEST_F(FlowerTest, TheTourBlockPlays) {
    EXPECT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour))) << toy.StopReason();
}

}  // namespace
}  // namespace Game_28
