/*
 * Checks the clipper from outside: the tests tap the screen, step frames and read back the flag,
 * the buzz, the switch and the blade. The fixture loads the real scene before each of its tests,
 * while the last test builds a bare object to see how the controller copes without its references.
 * Waits of 0.2 seconds are twice the length of a slide, so positions can be compared exactly.
 */
#include <gtest/gtest.h>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_92/Game_92_MayCatToc.h"
#include "toys/Game_92/Scene.h"
#include "toys/Game_92/Tour.h"
#include "toys/kit/testing/OverlayPanel.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_92 {
namespace {

using tb::Vector2;
using tb::Vector3;

// The accessors look the controller up on every call and keep no pointer, so they still hold after
// a test loads the scene again. They dereference without a check and need a scene that has the
// clipper with its references set.
class ClipperTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;
    const Vector2 anywhere{200, 300};

    void SetUp() override { toy.Load("Game_92", BuildScene); }
    Game_92_MayCatToc& Clipper() { return *tb::FindObjectOfType<Game_92_MayCatToc>(); }
    tb::AudioSource& Buzz() { return *Clipper().audioSource.Get(); }
    Vector3 SwitchAt() { return Clipper().button.Get()->LocalPosition(); }
};

TEST_F(ClipperTest, ATapSlidesTheSwitchUpAndBuzzesAndTheNextStopsItHoweverSoonItComes) {
    toy.Tap(anywhere);
    toy.StepSeconds(0.2f);
    ASSERT_TRUE(Clipper().isOn);
    EXPECT_TRUE(Buzz().IsPlaying());
    EXPECT_TRUE(Buzz().Loop());
    EXPECT_EQ(SwitchAt(), Clipper().posOn);
    // Switches it off again, so that each pass of the loop starts and ends with the clipper off.
    toy.Tap(anywhere);
    toy.StepSeconds(0.2f);

    // The second tap after the slide, and during it.
    for (const int gap : {30, 1}) {
        // With a gap of one frame the second tap has to replace a slide still under way. The count
        // of active tweens shows that no slide is left running.
        toy.Tap(anywhere);
        toy.Step(gap);
        toy.Tap(anywhere);
        toy.StepSeconds(0.2f);
        EXPECT_FALSE(Clipper().isOn) << "second tap " << gap << " frames after the first";
        EXPECT_FALSE(Buzz().IsPlaying());
        EXPECT_EQ(SwitchAt(), Clipper().posOff);
        EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
    }
}

TEST_F(ClipperTest, ATapOnTheOverlayLeavesTheClipperAsItWas) {
    const tb::SceneObject& panel = toykit::AddOverlayPanel();
    toy.Step();
    toy.Tap(toy.ScreenPointOf(panel));
    toy.StepSeconds(0.2f);
    EXPECT_FALSE(Clipper().isOn);
    EXPECT_FALSE(Buzz().IsPlaying());
    EXPECT_EQ(SwitchAt(), Clipper().posOff);
}

TEST_F(ClipperTest, WithSoundOffTheSwitchMovesAndTheBuzzRunsMutedUntilSoundIsOn) {
    // Set before the scene is loaded again, so the clipper starts up with sound already off.
    toy.Settings()->SetIsSoundOn(false);
    toy.Load("Game_92", BuildScene);
    toy.Tap(anywhere);
    toy.StepSeconds(0.2f);
    // Muted still has to count as playing, because Update compares isOn with IsPlaying. That is
    // also why the buzz can be heard later without another tap.
    EXPECT_TRUE(Buzz().IsPlaying());
    EXPECT_TRUE(Buzz().Mute());
    EXPECT_EQ(SwitchAt(), Clipper().posOn);
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Buzz().Mute());
    EXPECT_TRUE(Buzz().IsPlaying());
}

TEST_F(ClipperTest, TheBladeTremblesOnlyWhileTheMotorRuns) {
    tb::Transform& blade = *Clipper().blade.Get();
    const Vector3 rest = blade.LocalPosition();
    toy.Tap(anywhere);
    // The largest offset of ten frames is taken, since in a single frame the waves may be close to
    // zero. The waves reach about 0.019 at most, below the upper bound of 0.03.
    float moved = 0;
    for (int i = 0; i < 10; ++i) {
        toy.Step();
        moved = std::max(moved, (blade.LocalPosition() - rest).Magnitude());
    }
    EXPECT_GT(moved, 0.004f);
    EXPECT_LT(moved, 0.03f) << "a tremble, not a shake";
    toy.Tap(anywhere);
    toy.Step();
    // Exact equality holds because Tremble writes the rest position back in one step and does not
    // ease towards it.
    EXPECT_EQ(blade.LocalPosition(), rest);
}

TEST_F(ClipperTest, TheTourSwitchesItOnAndOff) {
    // The tour taps twice, so playing it to the end must leave the clipper off.
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_FALSE(Clipper().isOn);
    EXPECT_EQ(SwitchAt(), Clipper().posOff);
}

TEST(ClipperScene, WithoutItsBuzzAndSwitchTheClipperSaysSoAndStillSwitches) {
    toykit::ToySceneHarness toy;
    // Capturing begins before the load, so that the errors logged by Start are caught.
    tb::ScopedLogCapture log;
    toy.Load("bare",
             [](tb::Scene&) { tb::SceneObject::Create("Clipper")->AddComponent<Game_92_MayCatToc>(); });
    EXPECT_TRUE(log.Contains("no buzz"));
    EXPECT_TRUE(log.Contains("no switch"));
    auto& clipper = *tb::FindObjectOfType<Game_92_MayCatToc>();
    toy.Tap({100, 100});
    toy.Step(3);
    EXPECT_TRUE(clipper.isOn);
    toy.Tap({100, 100});
    toy.Step(3);
    EXPECT_FALSE(clipper.isOn);
}

}  // namespace
}  // namespace Game_92
