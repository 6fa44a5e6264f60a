/*
 * Plays the pen scene through a harness that taps and steps time, then checks PenControl's state,
 * the label, the plunger's height and how many sounds and haptic taps were made. The fixture loads
 * the scene anew for each test, while the last test builds its own harness because it needs a pen
 * with no plunger. A click takes 0.1 s, so the tests step 0.2 or 0.3 s before reading its result,
 * except where they mean to interrupt it.
 */
#include <gtest/gtest.h>

#include "core/settings/GameSettingMgr.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "toys/Game_36/PenControl.h"
#include "toys/Game_36/Scene.h"
#include "toys/Game_36/Tour.h"
#include "toys/kit/testing/OverlayPanel.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_36 {
namespace {

using tb::Vector2;

class PenTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;
    const Vector2 anywhere{300, 400};

    void SetUp() override { toy.Load("Game_36", BuildScene); }
    // Dereferences the result unchecked, so it may be used only while a scene with a pen is
    // loaded.
    PenControl& Pen() { return *tb::FindObjectOfType<PenControl>(); }
    float PlungerY() { return Pen().tran.Get()->Position().y; }
    std::string Shown() { return Pen()._txtNumber.Get()->GetText(); }
};

TEST_F(PenTest, FourTapsFromClosedCountOneOneTwoTwoWithThePlungerAtItsTwoHeights) {
    EXPECT_FLOAT_EQ(PlungerY(), 6.75f);
    EXPECT_EQ(Shown(), "0");
    struct After {
        int number;
        bool open;
        float y;
    };
    for (const After a :
         {After{1, true, 6.05f}, After{1, false, 6.75f}, After{2, true, 6.05f}, After{2, false, 6.75f}}) {
        toy.Tap(anywhere);
        toy.StepSeconds(0.2f);
        EXPECT_EQ(Pen().number, a.number);
        EXPECT_EQ(Shown(), std::to_string(a.number));
        EXPECT_EQ(Pen().isOpen, a.open);
        EXPECT_FALSE(Pen().isChange);
        EXPECT_FLOAT_EQ(PlungerY(), a.y);
    }
    // Sound and haptic tap go with both strokes, so four taps give four of each although the
    // number only reaches 2.
    EXPECT_EQ(toy.OneShotCount(), 4u);
    EXPECT_EQ(toy.HapticTapCount(), 4u);
}

TEST_F(PenTest, ATapWhileAClickMovesOrOnTheOverlayClicksNothing) {
    toy.Tap(anywhere);
    toy.Tap(anywhere);  // two frames into the 0.1 s move
    toy.StepSeconds(0.3f);
    // The second tap is dropped, not queued: had it counted, the pen would be closed again and two
    // sounds played.
    EXPECT_EQ(Pen().number, 1);
    EXPECT_TRUE(Pen().isOpen);
    EXPECT_EQ(toy.OneShotCount(), 1u);

    const tb::SceneObject& panel = toykit::AddOverlayPanel();
    toy.Step();
    toy.Tap(toy.ScreenPointOf(panel));
    toy.StepSeconds(0.3f);
    // The pen was already open, so a click getting through the panel would have closed it and
    // raised the plunger to 6.75.
    EXPECT_TRUE(Pen().isOpen);
    EXPECT_FLOAT_EQ(PlungerY(), 6.05f);
    EXPECT_EQ(toy.OneShotCount(), 1u);
}

TEST_F(PenTest, WithTheSwitchesOffThePenClicksInSilence) {
    toy.Settings()->SetIsSoundOn(false);
    toy.Settings()->SetIsVibration(false);
    toy.Tap(anywhere);
    toy.StepSeconds(0.2f);
    EXPECT_EQ(Pen().number, 1);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
}

TEST_F(PenTest, LeavingDuringAClickLeavesNoTweenOrCallbackBehind) {
    toy.Tap(anywhere);
    // Replaces the scene in mid-click; the steps that follow run past the 0.1 s at which the
    // click's callback would have come.
    toy.Load("empty", [](tb::Scene&) {});
    toy.StepSeconds(0.3f);
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
}

TEST_F(PenTest, TheTourClicksThreeTimes) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // From closed, three clicks open the pen (1), close it and open it again (2).
    EXPECT_EQ(Pen().number, 2);
    EXPECT_TRUE(Pen().isOpen);
}

TEST(PenScene, WithoutAPlungerThePenSaysSoAndIgnoresTaps) {
    toykit::ToySceneHarness toy;
    // Set up before the load, because the error is logged from the pen's Start.
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene&) { tb::SceneObject::Create("Pen")->AddComponent<PenControl>(); });
    EXPECT_TRUE(log.Contains("no plunger"));
    toy.Tap({100, 100});
    toy.StepSeconds(0.3f);
    EXPECT_EQ(tb::FindObjectOfType<PenControl>()->number, 0);
    // Update checks for the plunger before it raises isChange; the other way round, no tween would
    // ever lower it.
    EXPECT_FALSE(tb::FindObjectOfType<PenControl>()->isChange);
}

}  // namespace
}  // namespace Game_36
