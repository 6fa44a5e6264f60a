/*
 * Drives the toy with simulated touches and stepped time, then reads back the mallet's rotation,
 * the block's yaw and the knocks in the audio record. The fixture loads the real scene before each
 * of its tests, the turn cases add parameters to it, and the last test builds a bare scene
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"
#include "toys/TempleBlock/MoveBlock.h"
#include "toys/TempleBlock/Scene.h"
#include "toys/TempleBlock/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace TempleBlock {
namespace {

using tb::TouchPhase;
using tb::Vector2;
using tb::Vector3;

class TempleBlockTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;
    const Vector2 anywhere{270, 480};

    void SetUp() override { toy.Load("TempleBlock", BuildScene); }
    MoveBlock& Block() { return *tb::FindObjectOfType<MoveBlock>(); }
    tb::Transform& Mallet() { return *Block().GetTransform().GetChild(0); }
    // Reads a running total, so a test compares counts: a silent second strike leaves it at 1.
    size_t Knocks() {
        return tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::Play, "temple.knock");
    }
    float Yaw() { return Block().GetTransform().EulerAngles().y; }
    void SetYaw(float y) { Block().GetTransform().SetEulerAngles({0.0f, y, 0.0f}); }
    // A finger down, then moved `dx` pixels in one frame, then lifted.
    void Drag(float dx) {
        toy.Touch(0, TouchPhase::Began, anywhere);
        toy.Touch(0, TouchPhase::Moved, anywhere + Vector2(dx, 0.0f));
        toy.Touch(0, TouchPhase::Ended, anywhere + Vector2(dx, 0.0f));
    }
};

TEST_F(TempleBlockTest, ATapDuringAStrikeKnocksOnceAndTheMalletIsBackAtRestAfterItsSwing) {
    const tb::Quaternion rest = Mallet().LocalRotation();
    toy.Tap(anywhere);
    EXPECT_TRUE(Block().isTypeing);
    toy.StepSeconds(0.2f);
    EXPECT_LT(tb::Quaternion::Angle(Mallet().LocalRotation(), tb::Quaternion::Euler(MoveBlock::kStrikeEuler)),
              10.0f)
        << "the mallet is down on the block";
    // This lands about 0.2 s into the first strike and must be ignored; the next wait then ends
    // about 0.65 s after the first tap, when that strike is over.
    toy.Tap(anywhere);
    toy.StepSeconds(0.45f);
    EXPECT_EQ(Knocks(), 1u);
    EXPECT_FALSE(Block().isTypeing);
    EXPECT_LT(tb::Quaternion::Angle(Mallet().LocalRotation(), rest), 0.01f);
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
}

TEST_F(TempleBlockTest, TheKnockFollowsTheSoundSwitch) {
    toy.Tap(anywhere);
    // Long enough for the strike to finish; a tap during one is ignored, and the second half would
    // then prove nothing.
    toy.StepSeconds(0.7f);
    EXPECT_EQ(Knocks(), 1u);
    toy.Settings()->SetIsSoundOn(false);
    toy.Tap(anywhere);
    toy.StepSeconds(0.7f);
    EXPECT_EQ(Knocks(), 1u);
    EXPECT_FALSE(Block().isTypeing) << "the mallet still swung and came back";
}

struct TurnCase {
    const char* name;
    float startYaw;
    float dx;
    float yaw;  // as read back, in [0, 360)
};

class TempleBlockTurnTest : public TempleBlockTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TempleBlockTurnTest, ASidewaysDragTurnsTheBlockWithinItsLimitOrLeavesIt) {
    const TurnCase& c = GetParam();
    SetYaw(c.startYaw);
    Drag(c.dx);
    EXPECT_NEAR(Yaw(), c.yaw, 1e-3f);
    EXPECT_NEAR(Block().GetTransform().EulerAngles().x, 0.0f, 1e-3f);
}

// A pixel is worth 0.6 degrees and the sign flips: -50 px adds 30, while +50 from 0 gives -30,
// read back as 330. Drag sends its distance in one frame, and a step that would pass 120 either
// way is dropped whole, not clamped: 110 + 18 = 128 leaves 110, and -100 - 30 = -130 leaves -100,
// read as 260.
INSTANTIATE_TEST_SUITE_P(Cases, TempleBlockTurnTest,
                         ::testing::Values(TurnCase{"LeftTurnsRight", 0, -50, 30},
                                           TurnCase{"RightTurnsLeft", 0, 50, 330},
                                           TurnCase{"UpToTheLimit", 100, -33.3333f, 120},
                                           TurnCase{"PastTheLimitRefused", 110, -30, 110},
                                           TurnCase{"PastTheOtherLimitRefused", -100, 50, 260},
                                           TurnCase{"NegativeStartTurnsBack", -100, -50, 290},
                                           TurnCase{"NegativeStartTowardFront", -110, -200, 10}),
                         [](const auto& p) { return tb::test::ParamName(p.param.name); });

TEST_F(TempleBlockTest, ALongSwipeStopsAtTheLimitAndSwipingBackTurnsItAgain) {
    ASSERT_TRUE(toy.Swipe({100, 400}, {500, 400}, 0.5f));  // 400 px asks for 240 degrees
    const float stopped = Yaw();
    // A left turn reads back as 360 minus its size, so -118 would read 242, and the next check
    // turns that back into 118.
    EXPECT_GT(stopped, 240.0f) << "turned toward -120";
    EXPECT_LE(360.0f - stopped, 120.0f + 1e-3f);
    ASSERT_TRUE(toy.Swipe({500, 400}, {300, 400}, 0.3f));
    // Adding 360 before fmod undoes the wrap past 0: from 242 round to 2 is -240, which becomes
    // 120.
    EXPECT_NEAR(std::fmod(Yaw() - stopped + 360.0f, 360.0f), 120.0f, 1.0f) << "200 px back, 120 degrees";
}

TEST_F(TempleBlockTest, TheTourTurnsAndStrikes) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_FALSE(Block().isTypeing);
    // The tour's swipe goes from x 330 to 290, and 40 px at 0.6 degrees is 24.
    EXPECT_NEAR(Yaw(), 24.0f, 1.0f);
}

TEST(TempleBlockScene, WithoutAMalletOrASoundTheBlockSaysSoAndStillTakesTaps) {
    toykit::ToySceneHarness toy;
    // Must exist before Load, which is when the block reports what it lacks.
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene&) { tb::SceneObject::Create("Block")->AddComponent<MoveBlock>(); });
    EXPECT_TRUE(log.Contains("no mallet"));
    EXPECT_TRUE(log.Contains("no sound source"));
    toy.Tap({100, 100});
    toy.Tap({100, 100});
    EXPECT_FALSE(tb::FindObjectOfType<MoveBlock>()->isTypeing);
}

}  // namespace
}  // namespace TempleBlock
