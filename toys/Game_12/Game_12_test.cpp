/*
 * Plays the fidget spinner through presses on the screen and checks the speed a flick gives, the
 * turning and slowing, the hub's drag with its haptic taps, and the presses that must do nothing.
 * The fixture loads the real scene with the slow-down switched off, and its helpers turn points of
 * the body into screen points, so the tests aim at where things are now. Tests that loop over
 * cases call SetUp again to begin each case from a fresh scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/haptics/Haptics.h"
#include "platform/render/Camera.h"
#include "toys/Game_12/Scene.h"
#include "toys/Game_12/SpinnerController.h"
#include "toys/Game_12/SpinnerModel.h"
#include "toys/Game_12/Tour.h"
#include "toys/kit/testing/OverlayPanel.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_12 {
namespace {

using tb::Vector2;
using tb::Vector3;

constexpr float kPi = 3.14159265f;

class SpinnerTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override {
        toy.Load("Game_12", BuildScene);
        // Without the slow-down the speed a release gives stays to be read.
        Spinner()._deCreaseSpeed = 0.0f;
    }
    // Looked up on each call, because a repeated SetUp loads a new scene and a kept pointer would
    // still refer to the old one.
    SpinnerController& Spinner() { return *tb::FindObjectOfType<SpinnerController>(); }
    tb::Transform& Body() { return *Spinner().m_tran_Spinner.Get(); }
    Vector2 Hub() { return toy.ScreenPointOf(Body().Position()); }
    // Where weight `arm` is on screen now, as the body has turned.
    Vector2 WeightOnScreen(int arm) {
        const Vector2 c = SpinnerModel::WeightCentre(arm);
        return toy.ScreenPointOf(Body().TransformPoint({c.x, c.y, 0.0f}));
    }

    // A press on the upper arm's weight, then `frames` - 1 drags round the hub through `degrees`;
    // the press's own frame counts in the flick's time, as it is held from its first frame.
    void Flick(float degrees, int frames) {
        // The hub and radius are taken once, before the press, so the finger follows a fixed
        // circle however the body turns under it.
        const Vector2 hub = Hub();
        const Vector2 start = WeightOnScreen(0);
        const float radius = (start - hub).Magnitude();
        const float from = std::atan2(start.y - hub.y, start.x - hub.x);
        toy.PressAt(start);
        // A single frame skips the loop, which makes a plain press and lift and also avoids
        // dividing by frames - 1 when that is zero. Otherwise the last drag lands exactly on
        // `degrees`: 90 over 30 frames goes in 29 steps of about 3.1 degrees.
        for (int i = 1; i < frames; ++i) {
            const float a =
                from + degrees * kPi / 180.0f * static_cast<float>(i) / static_cast<float>(frames - 1);
            toy.DragTo(hub + Vector2(std::cos(a), std::sin(a)) * radius);
        }
        toy.Release();
    }
    void DragHubTo(Vector2 to) {
        toy.PressAt(Hub());
        toy.DragTo(to);
        toy.Release();
    }
};

TEST_F(SpinnerTest, AFlickSpinsAtTheTenthOfItsAverageRateCappedAtSixtyFive) {
    struct Case {
        const char* what;
        float degrees;
        int frames;
        bool inCorner;
        float speed;
        int direction;
    };
    // At 60 frames a second, 90 degrees in 30 frames is 180 degrees a second, and a tenth of that
    // is 18. The 720 degrees in 6 frames would give 720, so the cap of 65 holds. Its five steps
    // are 144 degrees each, under half a turn, so the direction can still be told.
    const Case cases[] = {
        {"90 degrees in 0.5 s", 90.0f, 30, false, 18.0f, 1},
        {"the same the other way", -90.0f, 30, false, 18.0f, -1},
        {"720 degrees in 0.1 s", 720.0f, 6, false, 65.0f, 1},
        {"pressed and lifted", 0.0f, 1, false, 0.0f, 0},
        // The hub far from the screen's middle: the angle is still taken about it.
        {"90 degrees in 0.5 s, the spinner in a corner", 90.0f, 30, true, 18.0f, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.inCorner) {
            const Vector2 s = toy.ScreenSize();
            DragHubTo({s.x * 0.8f, s.y * 0.8f});
            // Stops the test here if the hub did not reach the corner, as the flick would then
            // prove nothing about it.
            ASSERT_NEAR(Hub().x, s.x * 0.8f, 1.0f);
        }
        Flick(c.degrees, c.frames);
        EXPECT_NEAR(Spinner()._rotateSpeed, c.speed, 0.01f) << c.what;
        EXPECT_EQ(Spinner().direction, c.direction) << c.what;
        EXPECT_FALSE(Spinner().isClickSpinner) << c.what;
    }
}

TEST_F(SpinnerTest, TheBodyTurnsItsSpeedEachFrameTheWayTheFingerWentAndSlowsToAStop) {
    Flick(90.0f, 30);
    const Vector2 hub = Hub();
    const Vector2 a = WeightOnScreen(0) - hub;
    toy.Step();
    const Vector2 b = WeightOnScreen(0) - hub;
    // The atan2 of cross and dot products gives the signed angle from a to b, positive
    // counter-clockwise: a = (1, 0) and b = (0, 1) give 90.
    const float turned = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 180.0f / kPi;
    EXPECT_NEAR(turned, 18.0f, 0.05f) << "counter-clockwise on screen, as the flick went";

    Spinner()._deCreaseSpeed = 10.0f;
    toy.StepSeconds(1.0f);
    // From 18, losing 10 a second leaves 8. The tolerance of 0.2 leaves room for one frame's loss,
    // about 0.17.
    EXPECT_NEAR(Spinner()._rotateSpeed, 8.0f, 0.2f);
    toy.StepSeconds(1.0f);
    // Another full second would take the speed to -2, so an exact zero shows that it stops there
    // and does not run backwards.
    EXPECT_EQ(Spinner()._rotateSpeed, 0.0f);
    const tb::Quaternion still = Body().Rotation();
    toy.Step(10);
    EXPECT_EQ(Body().Rotation(), still);
}

TEST_F(SpinnerTest, GrabbingAnArmStopsTheSpinAtOnce) {
    Spinner()._rotateSpeed = 40.0f;
    toy.PressAt(WeightOnScreen(1));
    // Checked before the release, so the press alone must have stopped the spin.
    EXPECT_EQ(Spinner()._rotateSpeed, 0.0f);
    EXPECT_TRUE(Spinner().isClickSpinner);
    toy.Release();
}

TEST_F(SpinnerTest, TheHubDragsTheSpinnerAndTapsEveryHalfSecondOnlyWhileItSpinsFast) {
    struct Case {
        float speed;
        size_t taps;
    };
    // The first tap at once, then one each time half a second has gone by.
    for (const Case& c : {Case{4.0f, 0u}, Case{30.0f, 4u}}) {
        SetUp();
        Spinner()._rotateSpeed = c.speed;
        const Vector2 to = Hub() + Vector2(-120.0f, 90.0f);
        toy.PressAt(Hub());
        ASSERT_TRUE(Spinner().isClickMid);
        toy.DragTo(to);
        // These 95 frames last about 1.58 s, so taps at 0, 0.5, 1 and 1.5 s make four, with the
        // next one not due until 2 s.
        toy.Step(95);
        EXPECT_EQ(toy.HapticTapCount(), c.taps) << "at speed " << c.speed;
        EXPECT_NEAR(Hub().x, to.x, 0.5f);
        EXPECT_NEAR(Hub().y, to.y, 0.5f);
        EXPECT_EQ(Spinner()._rotateSpeed, c.speed) << "the drag leaves the spin alone";
        toy.Release();
        EXPECT_FALSE(Spinner().isClickMid);
        EXPECT_EQ(Spinner().GetTransform().Position().z, 0.0f) << "the root keeps its depth";
    }
}

TEST_F(SpinnerTest, APressOffTheSpinnerOrBegunOnTheOverlayStartsNothing) {
    const tb::SceneObject& panel = toykit::AddOverlayPanel({100, 960}, {200, 400});
    toy.Step();
    const Vector3 rest = Spinner().GetTransform().Position();
    Spinner()._rotateSpeed = 20.0f;
    // The first point is off the spinner and the second is on the panel. Each press is then
    // dragged onto the hub, to show that where a press begins decides what it grabs, not what it
    // later passes over.
    for (const Vector2 at : {Vector2(40.0f, 40.0f), toy.ScreenPointOf(panel)}) {
        toy.PressAt(at);
        toy.DragTo(Hub());
        toy.Step(3);
        EXPECT_FALSE(Spinner().isClickSpinner);
        EXPECT_FALSE(Spinner().isClickMid);
        toy.Release();
    }
    EXPECT_EQ(Spinner().GetTransform().Position(), rest);
    EXPECT_EQ(Spinner()._rotateSpeed, 20.0f);
}

TEST_F(SpinnerTest, TheTourLeavesItWhirringWhereTheHubWasDragged) {
    // SetUp cleared the slow-down; the tour is played with the same rate the scene sets.
    Spinner()._deCreaseSpeed = 10.0f;
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    EXPECT_GT(Spinner()._rotateSpeed, 30.0f);
    EXPECT_NEAR(Hub().x, 310.0f, 1.0f);
}

// A plain TEST, since the fixture would load the complete scene first. The log capture is made
// before the load so that it catches what the controller reports while starting.
TEST(SpinnerScene, ASpinnerWithoutItsCameraOrBodySaysSoAndTakesPressesSafely) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    toy.Load("bare",
             [](tb::Scene&) { tb::SceneObject::Create("Spinner")->AddComponent<SpinnerController>(); });
    EXPECT_TRUE(log.Contains("no camera"));
    EXPECT_TRUE(log.Contains("no spinning body"));
    // A speed above zero makes the updates run with a spin but no body to turn. Nothing is
    // expected after this: getting through the drag and the steps is the check.
    tb::FindObjectOfType<SpinnerController>()->_rotateSpeed = 10.0f;
    toy.Drag({200, 500}, {300, 600}, 5);
    toy.Step(5);
}

}  // namespace
}  // namespace Game_12
