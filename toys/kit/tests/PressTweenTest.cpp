/*
 * Checks a button motion between a rest pose and a pressed pose, with Depth going from 0 to 1. The
 * fixture builds a "Plunger" at the rest pose; the tests call Press, Return and Tap and step
 * frames in between. They check that a new call takes over from the current depth, that the end
 * poses are hit exactly, and that a motion cut short does not report.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/PressTween.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

class PressTweenTest : public ::testing::Test {
protected:
    ToySceneHarness toy;
    const tb::Vector3 rest{0.0f, 1.886989f, 0.0f};

    PressTweenTest() {
        toy.Load("press", [this](tb::Scene&) {
            tb::SceneObject* o = tb::SceneObject::Create("Plunger");
            o->GetTransform().SetLocalPosition(rest);
            auto* press = o->AddComponent<PressTween>();
            // Added to the rest height this gives 1.886989 - 0.186989 = 1.7, the pressed height
            // expected below.
            press->pressOffset = {0.0f, -0.186989f, 0.0f};
            press->pressEuler = {0.0f, 0.0f, 20.0f};
        });
    }
    PressTween& Press() { return *tb::FindObject("Plunger")->GetComponent<PressTween>(); }
    tb::Transform& Part() { return tb::FindObject("Plunger")->GetTransform(); }
};

TEST_F(PressTweenTest, HammeringTheButtonNeverStacksMotionsNorLetsItCreep) {
    for (int i = 0; i < 40; ++i) {
        if (i % 2 == 0) {
            Press().Press();
        } else {
            Press().Return();
        }
        // One to three frames pass between calls, so motions are cut off at varying depths, where
        // any error carried over would build up into a drift.
        toy.Step(1 + i % 3);
        EXPECT_LE(tb::Tweens::ActiveCount(), 1) << "one motion at a time, at step " << i;
        EXPECT_GE(Press().Depth(), 0.0f);
        EXPECT_LE(Press().Depth(), 1.0f);
    }
    Press().Return();
    toy.StepSeconds(0.3f);
    EXPECT_EQ(Part().LocalPosition(), rest) << "back exactly at rest";
    EXPECT_EQ(Part().LocalRotation(), tb::Quaternion::identity());
    Press().Press();
    toy.StepSeconds(0.3f);
    EXPECT_EQ(Part().LocalPosition(), tb::Vector3(0.0f, 1.7f, 0.0f)) << "and exactly at the pressed pose";
    EXPECT_NEAR(Part().LocalEulerAngles().z, 20.0f, 1e-3f);
}

TEST_F(PressTweenTest, ALetGoHalfWayReturnsFromThereInHalfTheTime) {
    int pressedCalls = 0, returnedCalls = 0;
    // A linear ease makes depth proportional to time: about 0.5 after 0.05 s means 0.1 s for a
    // full press, the factor used for the return below.
    Press().ease = tb::Ease::Linear;
    Press().Press([&] { ++pressedCalls; });
    toy.StepSeconds(0.05f);
    const float depth = Press().Depth();
    EXPECT_NEAR(depth, 0.5f, 0.1f);
    Press().Return([&] { ++returnedCalls; });
    toy.Step();
    EXPECT_LT(Press().Depth(), depth) << "turned back at once, not after finishing the press";
    toy.StepSeconds(depth * 0.1f);
    EXPECT_EQ(returnedCalls, 1);
    EXPECT_EQ(pressedCalls, 0) << "the cut-short press never reports";
    EXPECT_EQ(Part().LocalPosition(), rest);
}

TEST_F(PressTweenTest, ATapGoesAllTheWayDownThenUpAndReportsOnce) {
    int returned = 0;
    Press().Tap([&] { ++returned; });
    float deepest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        toy.Step();
        // Sampled after every frame, so a deepest value of exactly 1 means the bottom was there at
        // the end of a frame, not passed between two.
        deepest = std::max(deepest, Press().Depth());
    }
    EXPECT_EQ(deepest, 1.0f);
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(Press().IsMoving());
    EXPECT_EQ(Part().LocalPosition(), rest);
}

TEST_F(PressTweenTest, ADestroyedButtonTakesItsMotionAndCallbackWithIt) {
    int returned = 0;
    Press().Tap([&] { ++returned; });
    // One frame in, the tap is still under way, so its motion and callback are both pending when
    // the object goes.
    toy.Step();
    tb::Destroy(tb::FindObject("Plunger"));
    toy.StepSeconds(0.5f);
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace toykit
