/*
 * Plays touches into the built scene and checks the screw's height, its angle and the squeak. The
 * fixture loads the scene afresh for each test, so a test begins at kStart with the screw
 * unturned. Move feeds one touch step per frame, which lets the expected values be worked out as
 * frames times kFrameRise or kFrameDegrees. Tests that look at the squeak during a swipe pass
 * false for the lift, because lifting the finger pauses it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "toys/Game_78/Game78_ScrewController.h"
#include "toys/Game_78/Scene.h"
#include "toys/Game_78/Tour.h"
#include "toys/kit/testing/OverlayPanel.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_78 {
namespace {

using tb::TouchPhase;
using tb::Vector2;

// A frame's turn at 360 degrees a second, and its rise at 0.005 a degree.
constexpr float kFrameDegrees = 6.0f;
constexpr float kFrameRise = 0.03f;
// The start height and the stops repeat numbers in Scene.cpp and must change with them. At 0.03 a
// frame the upper stop is 1.0 away, reached in the 34th frame, and the lower one 0.48 away,
// reached in 16.
constexpr float kStart = 0.9f, kLow = 0.42f, kHigh = 1.9f;

class ScrewTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_78", BuildScene); }
    Game78_ScrewController& Screw() { return *tb::FindObjectOfType<Game78_ScrewController>(); }
    tb::Transform& Body() { return *Screw()._skrewTran; }
    float Height() { return Body().Position().y; }
    bool Squeaking() { return Screw().audioSource->IsPlaying(); }
    // The first finger down, moved by `step` pixels in each of `frames` frames, and (unless
    // `keep`) lifted.
    void Move(Vector2 step, int frames, bool lift = true) {
        Vector2 at{270, 480};
        toy.Touch(0, TouchPhase::Began, at);
        for (int i = 0; i < frames; ++i) toy.Touch(0, TouchPhase::Moved, at += step);
        if (lift) toy.Touch(0, TouchPhase::Ended, at);
    }
};

struct SwipeCase {
    const char* name;
    Vector2 step;
    int frames;
    float height;
    // The whole turn, counted on past a stop, since the screw goes on turning there.
    float turn;  // degrees, either way
};

class ScrewSwipeTest : public ScrewTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(ScrewSwipeTest, ASidewaysSwipeTurnsTheScrewOutOrInAndItsHeightStaysBetweenTheStops) {
    const SwipeCase& c = GetParam();
    const tb::Quaternion rest = Body().Rotation();
    Move(c.step, c.frames);
    EXPECT_NEAR(Height(), c.height, 1e-3f);
    EXPECT_NEAR(Screw().posScrew.y, c.height, 1e-3f);
    // The angle between two rotations is measured the short way round, so the expected turn is
    // folded to match: 300 becomes min(300, 60) = 60.
    const float turn = std::fmod(c.turn, 360.0f);
    EXPECT_NEAR(tb::Quaternion::Angle(Body().Rotation(), rest), std::min(turn, 360.0f - turn), 0.05f);
    toy.Step(3);
    EXPECT_NEAR(Height(), c.height, 1e-3f) << "the height is kept once the finger lifts";
}

// Without the stops, 50 frames to the left would reach 0.9 + 1.5 = 2.4 and 25 to the right 0.9 -
// 0.75 = 0.15, so both cases end at a stop. The slanting step is 10 pixels long with 6 of them
// sideways, hence 0.6 of the rise and 10 * 6 * 0.6 = 36 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrewSwipeTest,
    ::testing::Values(
        SwipeCase{"LeftDrawsItOut", {-8, 0}, 10, kStart + 10 * kFrameRise, 60},
        SwipeCase{"RightDrivesItIn", {8, 0}, 10, kStart - 10 * kFrameRise, 60},
        SwipeCase{"ASlantOnlyCountsItsSidewaysShare", {-6, 8}, 10, kStart + 10 * kFrameRise * 0.6f, 36},
        SwipeCase{"LeftStopsAtTheTop", {-8, 0}, 50, kHigh, 300},
        SwipeCase{"RightStopsAtTheBottom", {8, 0}, 25, kLow, 150}),
    [](const auto& p) { return tb::test::ParamName(p.param.name); });

TEST_F(ScrewTest, AtTheUpperStopASwipeKeepsTurningItInPlaceAndSqueaking) {
    // 40 frames would rise 1.2, more than the 1.0 up to the stop. The finger ends at x = 270 - 240
    // = 30, so the move to 20 below is one more step to the left.
    Move({-6, 0}, 40, false);
    ASSERT_NEAR(Height(), kHigh, 1e-3f);
    const tb::Quaternion before = Body().Rotation();
    toy.Touch(0, TouchPhase::Moved, {20, 480});
    EXPECT_NEAR(tb::Quaternion::Angle(Body().Rotation(), before), kFrameDegrees, 0.05f);
    EXPECT_NEAR(Height(), kHigh, 1e-3f);
    EXPECT_TRUE(Squeaking());
    toy.Touch(0, TouchPhase::Ended, {20, 480});
    EXPECT_FALSE(Squeaking());
}

TEST_F(ScrewTest, AVerticalMoveNeitherTurnsNorMovesItAndStopsTheSqueak) {
    Move({-8, 0}, 5, false);
    ASSERT_TRUE(Squeaking());
    const tb::Quaternion turned = Body().Rotation();
    const float height = Height();
    // Five steps of -8 left the finger at x = 230; keeping that x makes these moves purely
    // vertical.
    toy.Touch(0, TouchPhase::Moved, {230, 560});
    toy.Touch(0, TouchPhase::Moved, {230, 600});
    EXPECT_FALSE(Squeaking());
    EXPECT_LT(tb::Quaternion::Angle(Body().Rotation(), turned), 1e-3f);
    EXPECT_FLOAT_EQ(Height(), height);
}

TEST_F(ScrewTest, TheMouseHeadlessAndATouchBegunOnTheOverlayTurnNothing) {
    const tb::Quaternion rest = Body().Rotation();
    toy.Drag({400, 480}, {100, 480}, 20);
    // Added after the mouse drag, so the panel plays no part in the first half of the test.
    tb::SceneObject& panel = toykit::AddOverlayPanel();
    const Vector2 onPanel = toy.ScreenPointOf(panel);
    ASSERT_TRUE(toy.Swipe(onPanel, onPanel - Vector2(250, 0), 0.3f));
    EXPECT_LT(tb::Quaternion::Angle(Body().Rotation(), rest), 1e-3f);
    EXPECT_FLOAT_EQ(Height(), kStart);
    EXPECT_FALSE(Squeaking());
}

TEST_F(ScrewTest, EnteringWithSoundOffMutesTheSqueakAndItFollowsTheSwitch) {
    toy.Settings()->SetIsSoundOn(false);
    // The scene from SetUp was built before the switch went off; loading again tests entry with
    // sound already off.
    toy.Load("Game_78", BuildScene);
    EXPECT_TRUE(Screw().audioSource->Mute());
    Move({-8, 0}, 3, false);
    EXPECT_TRUE(Squeaking()) << "it runs on, silently";
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Screw().audioSource->Mute());
    toy.Touch(0, TouchPhase::Ended, {246, 480});
}

TEST_F(ScrewTest, TheTourDrawsTheScrewOutAndDrivesItBackALittle) {
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    // The long left swipe takes the screw to or near the top. Going back for 0.3 seconds, about 18
    // frames, lowers it by some 0.54, to about 1.36.
    EXPECT_GT(Height(), 1.3f);
    EXPECT_LT(Height(), kHigh);
    EXPECT_FALSE(Squeaking());
}

}  // namespace
}  // namespace Game_78
