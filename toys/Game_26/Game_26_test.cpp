#include <gtest/gtest.h>

#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_26/DragPlate.h"
#include "toys/Game_26/PlateDestroy.h"
#include "toys/Game_26/Scene.h"
#include "toys/Game_26/Tour.h"
#include "toys/kit/shatter/ShatterToolASMR.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_26 {
namespace {

using tb::Vector2;
using tb::Vector3;

class PlateTest : public testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override {
        toy.Load("Game_26", BuildScene);
        toy.Step(2);
    }
    DragPlate& Thrower() { return *DragPlate::Instance(); }
    static constexpr float kWallFace = kWallZ;
    static Vector3 OnTheWall() { return {0.2f, 1.4f, kWallFace}; }
    // Throws until the draw gives a plate of the kind asked for; the throw's root.
    tb::SceneObject* ThrowA(bool breakable) {
        for (int i = 0; i < 40; ++i) {
            tb::SceneObject* root = Thrower().Throw(OnTheWall());
            if ((root->Name() == "Parent") == breakable) return root;
            tb::Destroy(root);
            toy.Step(1);
        }
        return nullptr;
    }
    static std::vector<ShatterToolASMR*> Pieces() {
        std::vector<ShatterToolASMR*> out;
        for (ShatterToolASMR* t : tb::FindObjectsOfType<ShatterToolASMR>())
            if (!t->Owner().IsDestroyPending()) out.push_back(t);
        return out;
    }
};

TEST_F(PlateTest, ATapThrowsAPlateAtTheSpotAndAboutHalfBreak) {
    int breakable = 0;
    for (int i = 0; i < 40; ++i) {
        tb::SceneObject* root = Thrower().Throw(OnTheWall());
        ASSERT_NE(root, nullptr);
        if (root->Name() == "Parent") ++breakable;
        tb::Destroy(root);
        toy.Step(1);
    }
    EXPECT_GT(breakable, 10);
    EXPECT_LT(breakable, 30);
    // And a tap on the wall is a throw.
    toy.ClearRecords();
    toy.Tap(toy.ScreenPointOf(OnTheWall()));
    toy.StepSeconds(0.8f);
    EXPECT_EQ(toy.OneShotCount(), 1u) << "it hit the wall";
}

// At the point of contact the planes go through the plate; through the wall's middle, metres
// away, they would miss it and leave it whole. The pieces start in front of the wall and stay on
// the floor: a plate is well into the wall by the end of the step it hits it in, and pieces made
// there were pushed out through the back of the wall or the floor and fell for ever.
TEST_F(PlateTest, ABreakablePlateSmashesIntoPiecesWhereItHits) {
    for (int round = 0; round < 6; ++round) {
        tb::Ref<tb::SceneObject> root(ThrowA(true));
        ASSERT_TRUE(root);
        toy.ClearRecords();
        std::vector<tb::Ref<ShatterToolASMR>> pieces;
        for (int frame = 0; frame < 60 && pieces.empty(); ++frame) {
            toy.Step(1);
            for (ShatterToolASMR* t : Pieces())
                if (t->Generation() == 2 && t->GetTransform().IsChildOf(&root->GetTransform()))
                    pieces.emplace_back(t);
        }
        ASSERT_GE(pieces.size(), 2u) << "round " << round;
        for (const auto& p : pieces) {
            EXPECT_EQ(p->GetTransform().Parent(), &root->GetTransform());
            EXPECT_LT(p->Center().z, kWallFace + 0.05f) << "round " << round << ": born in the wall";
        }
        // The pieces have crashed with their plate: bouncing about, they stay quiet.
        toy.StepSeconds(2.0f);
        EXPECT_EQ(toy.OneShotCount(), 1u);
        for (const auto& p : pieces) {
            EXPECT_GT(p->Center().y, -0.05f)
                << "round " << round << ": through the floor " << p->Center().x << " " << p->Center().y << " "
                << p->Center().z << " " << p->GetComponent<tb::Rigidbody>()->Velocity().y;
            EXPECT_LT(p->Center().z, kWallFace + 0.05f) << "round " << round << ": through the wall";
        }
        tb::Destroy(root.Get());
        toy.Step(1);
    }
}

TEST_F(PlateTest, APlainPlateCrashesButStaysWhole) {
    tb::Ref<tb::SceneObject> plate(ThrowA(false));
    ASSERT_TRUE(plate);
    toy.ClearRecords();
    toy.StepSeconds(0.9f);
    EXPECT_EQ(toy.OneShotCount(), 1u);
    EXPECT_TRUE(plate);
    EXPECT_TRUE(plate->GetComponent<PlateDestroy>()->isDone);
    // With sound off, the crash is silent.
    toy.Settings()->SetIsSoundOn(false);
    ASSERT_TRUE(ThrowA(false));
    toy.ClearRecords();
    toy.StepSeconds(0.9f);
    EXPECT_EQ(toy.OneShotCount(), 0u);
}

TEST_F(PlateTest, FiveSecondsAfterAThrowNothingOfItIsLeft) {
    toy.StepSeconds(0.5f);
    const uint64_t before = tb::LiveObjectCount();
    for (int i = 0; i < 6; ++i) {
        toy.Tap(toy.ScreenPointOf(OnTheWall() + Vector3(0.3f * static_cast<float>(i) - 0.8f, 0, 0)));
        toy.StepSeconds(0.2f);
    }
    toy.StepSeconds(3.5f);
    EXPECT_GT(tb::LiveObjectCount(), before);
    toy.StepSeconds(1.6f);
    EXPECT_EQ(tb::LiveObjectCount(), before) << "every plate, whole or in pieces";
}

// An impulse, not a force for a frame: the throw's speed does not depend on the frame's length.
TEST_F(PlateTest, TheThrowIsAnImpulseOfTheDistanceTimesTheSpeed) {
    tb::SceneObject* root = Thrower().Throw(OnTheWall());
    tb::SceneObject* plate = root->Name() == "Parent" ? &root->GetTransform().GetChild(0)->Owner() : root;
    auto* body = plate->GetComponent<tb::Rigidbody>();
    toy.Step(1);
    const Vector3 expected = (OnTheWall() - Thrower().posStart) * (Thrower().speed / body->Mass());
    const Vector3 v = body->Velocity();
    // Gravity has had a step at it.
    EXPECT_NEAR(v.x, expected.x, 0.05f);
    EXPECT_NEAR(v.z, expected.z, 0.05f);
    EXPECT_NEAR(v.y, expected.y, 0.5f);
}

// The tour's block as the driver plays it: four plates at the wall, and the crash of each.
TEST_F(PlateTest, TheTourThrowsFourPlates) {
    toy.ClearRecords();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(Thrower().DumpCount(), 4);
    EXPECT_EQ(toy.OneShotCount(), 4u);
}

}  // namespace
}  // namespace Game_26
