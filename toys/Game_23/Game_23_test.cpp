/*
 * Plays the snooker table through a scene harness and checks aiming, shooting, potting, resetting
 * and sound. Each test loads a table built by BuildTable, then acts either through the finger
 * (press, drag, release) or by setting a body's position and velocity directly, steps the
 * simulation and reads the controller and the balls. The table must be loaded before any of the
 * fixture's accessors is used, since they look the objects up in the running scene. Tests that
 * loop over cases load a new table for each one, so no ball carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "toys/Game_23/Ball.h"
#include "toys/Game_23/Scene.h"
#include "toys/Game_23/SnookerController.h"
#include "toys/Game_23/TableLayout.h"
#include "toys/Game_23/Tour.h"
#include "toys/Game_23/WhiteBall.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_23 {
namespace {

using namespace Layout;
using tb::Vector2;
using tb::Vector3;

class SnookerTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    // The options are captured by value because the harness receives the builder as a callable.
    // The tray is added only on request, for the test that needs UI under the finger.
    void Load(TableOptions options = {}, bool tray = false) {
        toy.Load("Game_23", [options, tray](tb::Scene&) {
            BuildTable(options);
            if (tray) {
                tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
                toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 230.0f, 190.0f);
            }
        });
    }
    SnookerController& Controller() { return *SnookerController::Instance(); }
    // Dereferences the lookup without a check, so a test on a table built without a white ball
    // must not call this, nor the helpers that rely on it: WhiteBody, Pull and PlaceWhite.
    WhiteBall& White() { return *tb::FindObject("WhiteBall")->GetComponent<WhiteBall>(); }
    tb::Rigidbody& WhiteBody() { return *White()._rigid.Get(); }
    // Asks for inactive children too. Potted reds are switched off rather than destroyed, and the
    // tests still need to count and inspect them.
    std::vector<Ball*> Reds() { return tb::FindObject("Balls")->GetComponentsInChildren<Ball>(true); }
    tb::Camera& Camera() { return *tb::Camera::Main(); }
    Vector2 OnScreen(Vector3 p) { return toy.ScreenPointOf(p); }
    int RedsOnTable() {
        int n = 0;
        for (Ball* b : Reds()) n += b->Owner().ActiveSelf();
        return n;
    }
    // Pressed on the white ball and pulled `offset` pixels in a few frames, still held.
    void Pull(Vector2 offset) {
        // The starting point is read once, before the press, so the camera drawing back during the
        // pull cannot shift the finger's path. The caller must release.
        const Vector2 from = OnScreen(White().GetTransform().Position());
        toy.PressAt(from);
        for (int i = 1; i <= 4; ++i) toy.DragTo(from + offset * (static_cast<float>(i) / 4.0f));
    }
    // Changes the position only and leaves the velocity alone, so a test that wants the ball
    // rolling sets its speed after this call. The step runs before anything reads the ball's
    // transform.
    void PlaceWhite(Vector3 at) {
        WhiteBody().SetPosition(at);
        toy.Step();
    }
};

// Expected power is the pull in pixels times the held camera size over the resting size of 6. A
// pull of 135 holds size 7 and gives 157.5; 270 holds size 8 and gives 360; 420 stays at size 8
// and gives 560. A pull of 15 neither zooms nor shoots.
TEST_F(SnookerTest, ZoomAndPowerFollowThePullOnScreenAtAnyCameraHeight) {
    struct Case {
        float pixels;
        float size;   // while held
        float power;  // of the release, zero for none
    };
    // The ball sits under the camera, so its screen point stays put as the camera draws back.
    const Case cases[] = {
        {15.0f, 6.0f, 0.0f},
        {135.0f, 7.0f, 135.0f * 7.0f / 6.0f},
        {270.0f, 8.0f, 270.0f * 8.0f / 6.0f},
        {420.0f, 8.0f, 420.0f * 8.0f / 6.0f},
    };
    // The two heights also exercise the controller's check range, which BuildTable sets from the
    // camera's height.
    for (const float height : {10.0f, 25.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "camera at " << height << ", pull " << c.pixels);
            Load({.cameraHeight = height});
            PlaceWhite({0.0f, kBallRadius, 0.0f});
            Pull({c.pixels, 0.0f});
            ASSERT_TRUE(Controller().isClickWhiteBall);
            EXPECT_NEAR(Camera().OrthographicSize(), c.size, 1e-3f);
            toy.Release();
            EXPECT_FALSE(Controller().isClickWhiteBall);
            // Shot away from the finger: to the left, world -x.
            EXPECT_NEAR(Controller().lastShot.x, -c.power * Controller()._speed, 0.02f);
            EXPECT_NEAR(Controller().lastShot.z, 0.0f, 1e-3f);
            // A quarter of a second is the time allowed for the camera to return to its resting
            // size.
            toy.StepSeconds(0.25f);
            EXPECT_FLOAT_EQ(Camera().OrthographicSize(), SnookerController::kRestSize);
            if (c.power == 0.0f) {
                EXPECT_FALSE(White().IsMoving());
            }
        }
    }
    // Half a screen's pull at size 8 is a third stronger than the same pull would be at size 6.
    EXPECT_FLOAT_EQ(270.0f * 8.0f / 6.0f / 270.0f, 4.0f / 3.0f);
}

TEST_F(SnookerTest, ARollingWhiteBallCannotBeAimed) {
    Load();
    WhiteBody().SetVelocity({0.8f, 0.0f, 0.0f});
    toy.Step(2);
    ASSERT_TRUE(White().IsMoving());
    Pull({0.0f, -120.0f});
    EXPECT_FALSE(Controller().isClickWhiteBall);
    toy.Release();
    // Six seconds let the ball come to rest. The same pull must then be accepted, which shows that
    // the first was refused for the ball's motion and not for the gesture.
    toy.StepSeconds(6.0f);
    ASSERT_FALSE(White().IsMoving());
    Pull({0.0f, -120.0f});
    EXPECT_TRUE(Controller().isClickWhiteBall);
    toy.Release();
}

TEST_F(SnookerTest, APressThatBeginsOverTheUiIsNoAim) {
    Load({}, true);
    // The tray's middle is 162 px up; the white ball waits just above it.
    PlaceWhite(Camera().ScreenToWorldPoint({270.0f, 162.0f, 0.0f}) * Vector3(1, 0, 1) +
               Vector3(0, kBallRadius, 0));
    toy.PressAt({270.0f, 162.0f});
    toy.DragTo({270.0f, 400.0f});
    EXPECT_FALSE(Controller().isClickWhiteBall);
    toy.Release();
    EXPECT_EQ(Controller().lastShot, Vector3::zero());
}

TEST_F(SnookerTest, TheHardestBreakInSixteenDirectionsKeepsEveryBallOnTheTableAndStopsInEightSeconds) {
    const float diagonal = std::sqrt(540.0f * 540.0f + 960.0f * 960.0f);
    // The longest pull a 540 by 960 screen allows, about 1101 pixels, at the widest camera size of
    // 8: a power of about 1469.
    const float power = diagonal * 8.0f / 6.0f;
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(k) / 16.0f * 2.0f * 3.14159265f;
        SCOPED_TRACE(testing::Message() << "direction " << k);
        Load();
        Controller().Shoot(power, {std::sin(a), std::cos(a)});
        // These pointers stay good for the whole run because a potted red is deactivated, not
        // destroyed; inactive bodies are skipped below.
        std::vector<tb::Rigidbody*> bodies = {&WhiteBody()};
        for (Ball* b : Reds()) bodies.push_back(b->_rigid.Get());
        bool escaped = false;
        // Eight seconds at 60 frames each. The first escape ends the run, so one lost ball does
        // not report a failure in every later frame.
        for (int frame = 0; frame < 8 * 60 && !escaped; ++frame) {
            toy.Step();
            for (tb::Rigidbody* body : bodies) {
                if (!body->Owner().ActiveSelf()) continue;
                const Vector3 p = body->Position();
                // Inside the cushions' backs (a ball may reach into a pocket's mouth).
                const bool inside = std::fabs(p.x) < kHalfWidth + kCushion &&
                                    std::fabs(p.z) < kHalfLength + kCushion && p.y > kBallRadius - 0.03f &&
                                    p.y < kLid;
                if (!inside) {
                    ADD_FAILURE() << body->Owner().Name() << " left the table at " << p.x << ", " << p.y
                                  << ", " << p.z << " in frame " << frame;
                    escaped = true;
                }
            }
        }
        for (tb::Rigidbody* body : bodies) {
            if (!body->Owner().ActiveSelf()) continue;
            EXPECT_LT(body->Velocity().Magnitude(), 0.2f) << body->Owner().Name();
            EXPECT_LT(body->AngularVelocity().Magnitude(), 0.2f) << body->Owner().Name();
        }
        EXPECT_FALSE(White().IsMoving());
    }
}

TEST_F(SnookerTest, APottedWhiteBallComesBackWhereItWasShotFromAtRest) {
    Load();
    // A press and a release without a pull: the aim begins (the spot is taken) but shoots nothing.
    toy.PressAt(OnScreen(White().GetTransform().Position()));
    toy.Release();
    const Vector3 spot = White()._previousPos;
    EXPECT_LT((spot - White()._defaultPos).Magnitude(), 1e-4f);
    // On the table's middle line and close to the right side, so the push below sends it into the
    // middle pocket.
    PlaceWhite({kHalfWidth - 0.4f, kBallRadius, 0.0f});
    WhiteBody().SetVelocity({3.0f, 0.0f, 0.0f});
    toy.StepSeconds(0.5f);
    EXPECT_LT((White().GetTransform().Position() - spot).Magnitude(), 1e-3f);
    EXPECT_FALSE(White().IsMoving());
    // The white ball's fall must not lower the count of reds.
    EXPECT_EQ(Controller().NumberTotal(), 15);
}

TEST_F(SnookerTest, ABallAcrossTwoPocketCollidersCountsOnce) {
    Load();
    Ball& red = *Reds()[0];
    // Just past both cushion lines at a corner, where the ball reaches the pocket's end and side
    // colliders together. Ball ignores the second contact once it is inactive, so the total drops
    // to 14 and not 13.
    red._rigid.Get()->SetPosition({kHalfWidth + 0.02f, kBallRadius, kHalfLength + 0.02f});
    toy.Step(3);
    EXPECT_FALSE(red.Owner().ActiveSelf());
    EXPECT_EQ(Controller().NumberTotal(), 14);
}

TEST_F(SnookerTest, TheLastRedDownResetsTheTableTwoSecondsLater) {
    Load();
    std::vector<Ball*> reds = Reds();
    // Switching balls off directly does not touch the controller's count, so the next line sets it
    // to match the single red left.
    for (size_t i = 1; i < reds.size(); ++i) reds[i]->Owner().SetActive(false);
    Controller().SetNumberTotal(1);
    reds[0]->_rigid.Get()->SetPosition({kHalfWidth - 0.3f, kBallRadius, 0.0f});
    reds[0]->_rigid.Get()->SetVelocity({2.0f, 0.0f, 0.0f});
    PlaceWhite({-1.0f, kBallRadius, -3.0f});
    toy.StepSeconds(0.4f);
    ASSERT_FALSE(reds[0]->Owner().ActiveSelf());
    EXPECT_EQ(Controller().NumberTotal(), 0);
    // Brings the clock to about 1.9 seconds after the red was sent off, when the table must still
    // be empty; the further 0.2 seconds takes it past the reset.
    toy.StepSeconds(1.5f);
    EXPECT_EQ(RedsOnTable(), 0);
    toy.StepSeconds(0.2f);
    EXPECT_EQ(RedsOnTable(), 15);
    EXPECT_EQ(Controller().NumberTotal(), 15);
    for (Ball* b : reds) EXPECT_LT((b->GetTransform().Position() - b->_defaultPos).Magnitude(), 1e-3f);
    EXPECT_LT((White().GetTransform().Position() - White()._defaultPos).Magnitude(), 1e-3f);
}

TEST_F(SnookerTest, BallsClickWhenHitFastAndPotsClunkOnlyWithSoundOn) {
    struct Case {
        float speed;
        bool sound;
        size_t clicks;
    };
    // Ball::kClickSpeed is 1.0, so 3.0 lies above the threshold and 0.8 below it; the last case
    // repeats the fast hit with the sound off.
    const Case cases[] = {{3.0f, true, 1}, {0.8f, true, 0}, {3.0f, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s, sound " << c.sound);
        Load();
        toy.Settings()->SetIsSoundOn(c.sound);
        // One red alone in the middle of the table and the white rolling into it.
        Ball& red = *Reds()[0];
        red._rigid.Get()->SetPosition({0.0f, kBallRadius, 0.0f});
        PlaceWhite({-1.0f, kBallRadius, 0.0f});
        // Forgets sounds recorded during the setup, so that only those of the roll are counted.
        toy.ClearRecords();
        WhiteBody().SetVelocity({c.speed, 0.0f, 0.0f});
        toy.StepSeconds(0.6f);
        // The two bounds together demand the exact count.
        EXPECT_GE(toy.OneShotCount(), c.clicks);
        EXPECT_LE(toy.OneShotCount(), c.clicks);
    }
}

TEST_F(SnookerTest, TheTourPullsBackAndBreaksTheRack) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    int moved = 0;
    for (Ball* b : Reds()) {
        // A red counts as moved if it was potted or lies more than 0.05 from its starting place.
        moved +=
            !b->Owner().ActiveSelf() || (b->GetTransform().Position() - b->_defaultPos).Magnitude() > 0.05f;
    }
    EXPECT_GT(moved, 3);
    EXPECT_GT(toy.OneShotCount(), 2u);
}

TEST_F(SnookerTest, ATableWithoutAWhiteBallStillRuns) {
    // Capturing starts before the load, so a message logged while the scene starts up is caught as
    // well.
    tb::ScopedLogCapture logs;
    Load({.whiteBall = false});
    toy.Tap({270, 272});
    toy.Drag({270, 272}, {270, 100}, 6);
    toy.StepSeconds(1.0f);
    EXPECT_TRUE(logs.Contains("no white ball"));
    EXPECT_EQ(RedsOnTable(), 15);
}

}  // namespace
}  // namespace Game_23
