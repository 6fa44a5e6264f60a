/*
 * Drives the plunger top through a scene harness that taps, steps time and records one-shot sounds
 * and haptic taps. The fixture loads the full scene before each test; the last test stands alone
 * because it needs a scene without a plunger. Tests that expect an exact speed first set
 * _speedDegree to zero, which keeps the spin from slowing between the stroke and the check.
 * Together they cover the stroke, the speed limit, slowing down, stopping by a tap, the switches,
 * the prints and leaving in mid-stroke.
 */
#include <gtest/gtest.h>

#include "core/settings/GameSettingMgr.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_70/Scene.h"
#include "toys/Game_70/SensoryPinController.h"
#include "toys/Game_70/Tour.h"
#include "toys/kit/testing/OverlayPanel.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_70 {
namespace {

using tb::Vector2;

class PlungerTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;
    // Over the desk, behind the toy: nothing there is hit, so a tap pushes the plunger.
    const Vector2 desk{270, 880};

    void SetUp() override { toy.Load("Game_70", BuildScene); }
    SensoryPinController& Pin() { return *tb::FindObjectOfType<SensoryPinController>(); }
    float PlungerY() { return Pin()._btnTrans.Get()->LocalPosition().y; }
    // Shifted 90 pixels to the left of the centre, clear of the knob, which would take the tap as
    // a push.
    Vector2 OnTop() { return toy.ScreenPointOf("Base/TopHit") + Vector2(-90, 0); }
    // Strokes one after the other, each let run to its end.
    void Strokes(int n) {
        for (int k = 0; k < n; ++k) {
            toy.Tap(desk);
            // Longer than a stroke; a tap that came sooner would be ignored and the count of
            // strokes would fall short.
            toy.StepSeconds(0.25f);
        }
    }
};

TEST_F(PlungerTest, AStrokeGoesDownAndUpWithAClickAndATapAndAddsSpinAtTheBottom) {
    Pin()._speedDegree = 0.0f;
    EXPECT_FLOAT_EQ(PlungerY(), SensoryPinController::kRestY);
    toy.Tap(desk);
    // Still on the way down: the plunger has left its rest, but the spin is added only at the
    // bottom, so the speed is still zero.
    toy.StepSeconds(0.05f);
    EXPECT_TRUE(Pin().isPin);
    EXPECT_LT(PlungerY(), SensoryPinController::kRestY);
    EXPECT_FLOAT_EQ(Pin().currentSpeed, 0.0f);
    toy.StepSeconds(0.25f);
    EXPECT_FALSE(Pin().isPin);
    EXPECT_FLOAT_EQ(PlungerY(), SensoryPinController::kRestY);
    EXPECT_FLOAT_EQ(Pin().currentSpeed, 360.0f);
    EXPECT_EQ(toy.OneShotCount(), 1u);
    EXPECT_EQ(toy.HapticTapCount(), 1u);
}

TEST_F(PlungerTest, TapsDuringAStrokeOrOnTheOverlayDoNothing) {
    Pin()._speedDegree = 0.0f;
    for (int k = 0; k < 3; ++k) toy.Tap(desk);  // three taps within 0.1 s
    toy.StepSeconds(0.4f);
    // One stroke's worth: had all three taps counted, the speed would be 1080.
    EXPECT_FLOAT_EQ(Pin().currentSpeed, 360.0f);
    EXPECT_EQ(toy.OneShotCount(), 1u);
    EXPECT_EQ(toy.HapticTapCount(), 1u);

    const tb::SceneObject& panel = toykit::AddOverlayPanel();
    toy.Step();
    toy.Tap(toy.ScreenPointOf(panel));
    toy.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Pin().currentSpeed, 360.0f);
    EXPECT_EQ(toy.OneShotCount(), 1u);
}

TEST_F(PlungerTest, SpinAddsUpToTheMaximum) {
    struct Case {
        float add, max;
        int strokes;
        float speed;
    };
    // Two strokes of 360 stay under the limit, four would make 1440 and are held at 1080, and a
    // single one of 5000 is held as well.
    for (const Case c : {Case{360, 1080, 2, 720}, Case{360, 1080, 4, 1080}, Case{5000, 1080, 1, 1080}}) {
        // All cases share one loaded toy, so each has to start from a standstill.
        Pin().currentSpeed = 0.0f;
        Pin()._speedDegree = 0.0f;
        Pin()._speedAdd = c.add;
        Pin()._maxSpeed = c.max;
        Strokes(c.strokes);
        EXPECT_FLOAT_EQ(Pin().currentSpeed, c.speed) << c.add << " x" << c.strokes;
    }
}

TEST_F(PlungerTest, TheTopSpinsAboutTheUprightAndSlowsToAStandstillNeverBackwards) {
    Strokes(3);
    const float speed = Pin().currentSpeed;
    // Three strokes add 1080. Slowing by 180 a second, the rate the wait further down relies on,
    // costs about 135 over some 0.75 seconds.
    EXPECT_GT(speed, 900.0f);
    tb::Transform& top = *Pin()._pinTrans.Get();
    // The top's own z axis is the one it spins about, so its forward has to point straight up.
    const tb::Vector3 up = top.Forward();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);
    const tb::Quaternion before = top.Rotation();
    toy.Step();
    // One frame's turn, about the world's vertical.
    EXPECT_NEAR(tb::Quaternion::Angle(before, top.Rotation()), speed / 60.0f, 0.5f);
    EXPECT_NEAR(top.Forward().y, 1.0f, 1e-4f);

    toy.StepSeconds(speed / 180.0f + 0.2f);
    // Compared exactly: the speed has to land on zero, not merely come near it or swing past it.
    EXPECT_EQ(Pin().currentSpeed, 0.0f);
    const tb::Quaternion still = top.Rotation();
    toy.StepSeconds(1.0f);
    EXPECT_EQ(Pin().currentSpeed, 0.0f);
    EXPECT_EQ(tb::Quaternion::Angle(still, top.Rotation()), 0.0f);
}

TEST_F(PlungerTest, ATapOnTheTopStopsItDeadWithATapAndNoClick) {
    Strokes(2);
    // Drops the clicks and taps of the two strokes, so the counts below belong to the stopping tap
    // alone.
    toy.ClearRecords();
    toy.Tap(OnTop());
    EXPECT_EQ(Pin().currentSpeed, 0.0f);
    EXPECT_FALSE(Pin().isPin);
    EXPECT_FLOAT_EQ(PlungerY(), SensoryPinController::kRestY);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    // The knob sits in front of the top, and pushes.
    toy.Tap(toy.ScreenPointOf("Base/Plunger"));
    EXPECT_TRUE(Pin().isPin);
}

TEST_F(PlungerTest, WithTheSwitchesOffThePlungerPushesInSilence) {
    toy.Settings()->SetIsSoundOn(false);
    toy.Settings()->SetIsVibration(false);
    Strokes(1);
    toy.Tap(OnTop());
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
}

TEST_F(PlungerTest, APrintButtonReskinsTheFaceOnItsOwnMaterial) {
    tb::Renderer& face = *Pin()._mainTrans.Get()->GetComponent<tb::Renderer>();
    // Taken before any click, to show later that a new print leaves the shared material as it was.
    const std::shared_ptr<tb::Material> shared = face.SharedMaterial();
    const auto spiral = shared->MainTexture();
    ASSERT_TRUE(toy.Click("ToyCanvas/Prints/Print_stars"));
    const auto stars = face.GetMaterial()->MainTexture();
    EXPECT_NE(stars, spiral);
    EXPECT_EQ(shared->MainTexture(), spiral);
    ASSERT_TRUE(toy.Click("ToyCanvas/Prints/Print_spiral"));
    EXPECT_EQ(face.GetMaterial()->MainTexture(), spiral);
    // A click is the UI's: the plunger stays up.
    EXPECT_FALSE(Pin().isPin);
    EXPECT_EQ(toy.OneShotCount(), 0u);
}

TEST_F(PlungerTest, LeavingMidStrokeLeavesNoTweenBehind) {
    toy.Tap(desk);
    // Replaces the scene while the stroke is still under way, so its tween has to go with the toy.
    toy.Load("empty", [](tb::Scene&) {});
    toy.StepSeconds(0.3f);
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
}

TEST_F(PlungerTest, TheTourSpinsTheTopAndStopsIt) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(Pin().currentSpeed, 0.0f);
    EXPECT_GE(toy.OneShotCount(), 4u);
}

TEST(PlungerScene, WithoutAPlungerTheToySaysSoAndATapStillSpins) {
    toykit::ToySceneHarness toy;
    // Has to exist before the load, since the message is expected while the bare scene starts.
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene&) {
        auto* c = tb::SceneObject::Create("Pin")->AddComponent<SensoryPinController>();
        c->_speedDegree = 0.0f;
    });
    EXPECT_TRUE(log.Contains("no plunger"));
    toy.Tap({100, 100});
    toy.Step();
    auto* c = tb::FindObjectOfType<SensoryPinController>();
    // Without a plunger there is no stroke to wait for: the spin is there after a single frame,
    // and isPin stays false.
    EXPECT_FLOAT_EQ(c->currentSpeed, 360.0f);
    EXPECT_FALSE(c->isPin);
}

}  // namespace
}  // namespace Game_70
