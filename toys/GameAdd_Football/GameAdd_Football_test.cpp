/*
 * Plays the toy in a harness, either with swipes on screen points or by setting a ball's velocity
 * directly, and then reads the controller's public fields and the ball's motion. Load has to come
 * first, because the other helpers use the controller and objects it builds. Most play also needs
 * WaitReady, since a new ball spends half a second sliding in before it accepts a kick. Tests that
 * loop over cases load the pitch again for each one, so score, queues and ball positions do not
 * carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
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
#include "platform/ui/Text.h"
#include "toys/GameAdd_Football/GameController.h"
#include "toys/GameAdd_Football/GoalieScript.h"
#include "toys/GameAdd_Football/PitchLayout.h"
#include "toys/GameAdd_Football/Scene.h"
#include "toys/GameAdd_Football/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_Football {
namespace {

using namespace Layout;
using tb::Vector2;
using tb::Vector3;

class FootballTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    // The options go into the builder by value, so it does not depend on this call's arguments
    // staying alive. With tray set, a canvas with a tray is added for the test of presses over the
    // UI.
    void Load(PitchOptions options = {}, bool tray = false) {
        toy.Load("GameAdd_Football", [options, tray](tb::Scene&) {
            BuildPitch(options);
            if (tray) {
                tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("TestCanvas");
                toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 230.0f, 190.0f);
            }
        });
    }
    GameController& Controller() { return *GameController::Instance(); }
    // After a kick this is still the kicked ball until CreateBall draws the next one, and it is
    // null once a draw has found the queue empty.
    tb::SceneObject* OnSpot() { return Controller().ballInstance.Get(); }
    tb::Rigidbody& Body(tb::SceneObject* ball) { return *ball->GetComponent<tb::Rigidbody>(); }
    Vector2 Spot() { return toy.ScreenPointOf(Vector3(0.0f, kBallRadius, 0.0f)); }
    // Polls before each step, so a ball that is already ready costs no time; 3 seconds allow 180
    // steps. The last return covers a ball that became ready on the final step.
    bool WaitReady(float seconds = 3.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (Controller().isCanShoot) return true;
            toy.Step();
        }
        return Controller().isCanShoot;
    }
    // A launch from `from` that arrives at `target` (gravity allowed for) at about `speed`.
    static Vector3 Aim(Vector3 from, Vector3 target, float speed) {
        // Flying d in time t needs the velocity d / t, and gravity takes 0.5 * g * t * t off the
        // height on the way, so 0.5 * g * t is added upward to cancel it. For a target 12 away at
        // speed 12, t is 1 and the lift is 4.905, which makes the launch slightly faster than the
        // speed asked for.
        const Vector3 d = target - from;
        const float t = d.Magnitude() / speed;
        return d / t + Vector3(0.0f, 0.5f * 9.81f * t, 0.0f);
    }
    // The goalkeeper held still at `x`.
    void HoldKeeper(float x) {
        tb::SceneObject* keeper = tb::FindObject("Goalkeeper");
        // The script goes off first, or its next Update would walk the goalkeeper away from x. The
        // step at the end lets the physics see him in his new place.
        keeper->GetComponent<GoalieScript>()->SetEnabled(false);
        keeper->GetTransform().SetPosition({x, 0.0f, kGoalZ - 0.15f});
        toy.Step();
    }
};

TEST_F(FootballTest, FlicksKickForwardWithTheSideClampedAndTheLiftByTheirPace) {
    Load();
    const GameController& c = Controller();
    const float F = c.ballForce;
    struct Case {
        const char* name;
        Vector2 flick;
        float seconds;
        Vector3 impulse;  // before the scale by ballForce
    };
    // The expected side share of a clamped flick: the limit of 0.3 scaled by the flick's angle off
    // straight ahead, as a fraction of 90 degrees. The 0.3 repeats the controller's default
    // limits, so it has to change with them.
    const float side = 0.3f * (std::atan2(100.0f, 20.0f) * 57.29578f / 90.0f);
    // The flick of 20 by 100 has a side share of 20 / 102 = 0.196, under the limit, and keeps its
    // direction; 100 by 20 has 0.98 and is clamped. The times 0.05, 0.2 and 0.4 fall one in each
    // of the three lift bands, which by default part at 0.15 and 0.3.
    const Case cases[] = {
        {"straight up, quick", {0, 100}, 0.05f, {0, c._forceUp_1, 1}},
        {"straight down, medium", {0, -100}, 0.2f, {0, c._forceUp_2, 1}},
        {"straight up, slow", {0, 100}, 0.4f, {0, c._forceUp_3, 1}},
        {"a little to the right",
         {20, 100},
         0.05f,
         {20.0f / std::hypot(20.0f, 100.0f), c._forceUp_1, 100.0f / std::hypot(20.0f, 100.0f)}},
        {"far to the right", {100, 20}, 0.05f, {side, c._forceUp_1, std::sqrt(1 - side * side)}},
        {"far to the left", {-100, 20}, 0.05f, {-side, c._forceUp_1, std::sqrt(1 - side * side)}},
    };
    for (const Case& k : cases) {
        const Vector3 got = c.KickImpulse(k.flick, k.seconds);
        // The length of the difference checks the three axes at once.
        EXPECT_LT((got - k.impulse * F).Magnitude(), 1e-4f)
            << k.name << ": " << got.x << ", " << got.y << ", " << got.z;
    }
}

TEST_F(FootballTest, AFlickOffTheBallKicksItAndAReleaseOnItDoesNothing) {
    Load();
    ASSERT_TRUE(WaitReady());
    tb::SceneObject* ball = OnSpot();
    // Pressed, moved a little and let go while still over the ball: no kick.
    toy.PressAt(Spot());
    // Four pixels across and six up stay within the ball's bounds, so FlickAction never reaches
    // Kick, and the release then ends the drag.
    toy.DragTo(Spot() + Vector2(4, 6));
    toy.Release();
    EXPECT_TRUE(Controller().isCanShoot);
    toy.StepSeconds(0.5f);
    EXPECT_LT(Body(ball).Velocity().Magnitude(), 0.01f);
    // A quick flick up the screen: a high kick straight at the goal.
    ASSERT_TRUE(toy.Swipe(Spot(), Spot() + Vector2(0, 200), 0.06f));
    EXPECT_FALSE(Controller().isCanShoot);
    // The flick takes 0.06 s, below _timeUp_1, so it earns the highest lift.
    EXPECT_NEAR(Controller().lastKick.y, Controller()._forceUp_1 * Controller().ballForce, 1e-4f);
    // The kick is an impulse, so the body is stepped before its velocity is read.
    toy.Step(2);
    const Vector3 v = Body(ball).Velocity();
    EXPECT_GT(v.z, 10.0f);
    EXPECT_NEAR(v.x, 0.0f, 0.05f);
    EXPECT_GT(v.y, 3.0f);
    // The next ball is on its way a second later.
    toy.StepSeconds(1.05f);
    // The kicked ball sits in _ballShooted when the next is drawn from _ball, so the new one has
    // to be a different object.
    EXPECT_NE(OnSpot(), ball);
}

TEST_F(FootballTest, OnlyAPressOnTheBallOnTheSpotCountsAndNoneOverTheUi) {
    Load({}, true);
    ASSERT_TRUE(WaitReady());
    // A waiting ball brought into view beside the spot shares the ball layer, but is not kicked.
    tb::SceneObject* waiting = Controller()._ball.front().Get();
    waiting->GetTransform().SetPosition({0.9f, kBallRadius, 0.0f});
    toy.Step();
    const Vector2 beside = toy.ScreenPointOf(*waiting);
    ASSERT_TRUE(toy.Swipe(beside, beside + Vector2(0, 200), 0.06f));
    EXPECT_TRUE(Controller().isCanShoot);
    EXPECT_TRUE(Controller()._ballShooted.empty());
    // The ball on the spot under the tray, and a flick begun over the tray: nothing.
    Body(OnSpot()).SetPosition(tb::Camera::Main()->ScreenToWorldPoint({270, 162, 3.0f}) * Vector3(1, 0, 1) +
                               Vector3(0, kBallRadius, 0));
    toy.Step();
    ASSERT_TRUE(toy.Swipe({270, 162}, {270, 400}, 0.06f));
    EXPECT_TRUE(Controller().isCanShoot);
}

TEST_F(FootballTest, QueuesOfTwoThreeAndFourBallsKeepOneOnTheSpotAndNoneInBothLists) {
    for (const int balls : {2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << balls << " balls");
        Load({.balls = balls});
        int kicks = 0;
        // With four balls the first return to the queue comes at the third draw, and with two or
        // three at the second, so thirty kicks take each queue through its recycling many times.
        for (int k = 0; k < 30; ++k) {
            ASSERT_TRUE(WaitReady()) << "kick " << k;
            tb::SceneObject* ball = OnSpot();
            ASSERT_TRUE(ball);
            std::set<const tb::SceneObject*> waiting, kicked;
            for (const auto& b : Controller()._ball) waiting.insert(b.Get());
            for (const auto& b : Controller()._ballShooted) kicked.insert(b.Get());
            for (const tb::SceneObject* b : waiting) EXPECT_EQ(kicked.count(b), 0u) << b->Name();
            EXPECT_EQ(waiting.count(ball), 0u);
            EXPECT_EQ(kicked.count(ball), 0u);
            // Only the ball on the spot is near it.
            int near = 0;
            // Searches the ball bodies themselves rather than the lists, so a ball that had
            // dropped out of both would still be counted if it lay near the spot.
            for (tb::Rigidbody* b : tb::FindObject("Balls")->GetComponentsInChildren<tb::Rigidbody>()) {
                near += (b->Position() - Vector3(0, kBallRadius, 0)).Magnitude() < 0.3f;
            }
            EXPECT_EQ(near, 1);
            // k % 5 - 2 runs from -2 to 2, so the flicks lean -80, -40, 0, 40 and 80 pixels in
            // turn.
            ASSERT_TRUE(
                toy.Swipe(Spot(), Spot() + Vector2(static_cast<float>(k % 5 - 2) * 40.0f, 200), 0.06f));
            // A kick clears isCanShoot at once, so a flick that did not kick adds nothing here.
            kicks += !Controller().isCanShoot;
        }
        EXPECT_EQ(kicks, 30);
    }
}

TEST_F(FootballTest, TooFewBallsLeaveTheSpotEmptyWithALogLine) {
    {
        tb::ScopedLogCapture logs;
        // The capture is opened before Load because the first draw happens in the controller's
        // Start.
        Load({.balls = 0});
        toy.StepSeconds(1.0f);
        EXPECT_TRUE(logs.Contains("no ball"));
        EXPECT_FALSE(Controller().isCanShoot);
    }
    tb::ScopedLogCapture logs;
    Load({.balls = 1});
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(toy.Swipe(Spot(), Spot() + Vector2(0, 200), 0.06f));
    // The only ball was drawn and kicked, so the next draw, one second later, finds _ball empty
    // and returns before its recycling step. The kicked ball therefore does not come back.
    toy.StepSeconds(2.0f);
    EXPECT_TRUE(logs.Contains("no ball"));
    EXPECT_FALSE(Controller().isCanShoot);
}

TEST_F(FootballTest, TheBallOnTheSpotStaysStill) {
    Load();
    ASSERT_TRUE(WaitReady());
    const Vector3 at = OnSpot()->GetTransform().Position();
    toy.StepSeconds(3.0f);
    // Checks both that the ball does not creep over three seconds and, below, that the slide ended
    // at x = 0.
    EXPECT_LT((OnSpot()->GetTransform().Position() - at).Magnitude(), 1e-3f);
    EXPECT_LT(std::fabs(at.x), 1e-3f);
}

TEST_F(FootballTest, TheStrongestKickNeverPassesThroughThePostsTheBarTheKeeperOrTheNet) {
    const float w = kGoalHalfWidth, h = kGoalHeight, back = kGoalZ + kGoalDepth;
    enum Meets { Frame, Keeper, Net };
    struct Case {
        const char* name;
        Vector3 target;
        float keeper;  // where the goalkeeper is held
        Meets meets;
    };
    // Except where he is the target or the posts are, the goalkeeper is held to one side at 1.22
    // or -1.22, so that he does not stop the ball before it meets what it was aimed at.
    const Case cases[] = {
        {"left post", {-w, 0.8f, kGoalZ}, 0.0f, Frame},
        {"right post", {w, 1.2f, kGoalZ}, 0.0f, Frame},
        {"crossbar", {0.9f, h, kGoalZ}, -1.22f, Frame},
        {"goalkeeper", {0.0f, 1.0f, kGoalZ}, 0.0f, Keeper},
        {"back of the net", {-1.0f, 0.8f, back}, 1.22f, Net},
        {"top corner of the net", {w - 0.3f, h - 0.3f, back}, -1.22f, Net},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        ASSERT_TRUE(WaitReady());
        HoldKeeper(c.keeper);
        tb::SceneObject* ball = OnSpot();
        const Vector3 from = ball->GetTransform().Position();
        // As fast as the strongest kick, at the target.
        const float speed = Controller().KickImpulse({0, 100}, 0.0f).Magnitude() / kBallMass;
        // Setting the velocity directly bypasses the flick and its clamps, which could not aim at
        // these targets.
        Body(ball).SetVelocity(Aim(from, c.target, speed));
        Body(ball).SetAngularVelocity(Vector3::zero());
        float nearestPost = 1e9f, deepest = -1e9f;
        bool behindKeeper = false;
        // Ninety frames are one and a half seconds, and the extremes are gathered over all of
        // them, because a ball that tunnelled through could look normal at the end.
        for (int frame = 0; frame < 90; ++frame) {
            toy.Step();
            const Vector3 p = ball->GetTransform().Position();
            // The posts are upright, so the distance to each is measured in the ground plane, and
            // only while the ball is below the crossbar's height.
            for (float x : {-w, w}) {
                if (p.y < h) nearestPost = std::min(nearestPost, std::hypot(p.x - x, p.z - kGoalZ));
            }
            // The crossbar runs along x, so its distance is measured in the y and z plane, and
            // only while the ball is between the posts.
            if (std::fabs(p.x) < w) nearestPost = std::min(nearestPost, std::hypot(p.y - h, p.z - kGoalZ));
            deepest = std::max(deepest, p.z);
            // Applies only to the case with the goalkeeper in the middle: the ball's centre must
            // not appear past the line in the space 0.6 wide and 1.6 high behind him.
            behindKeeper |= c.keeper == 0.0f && std::fabs(p.x) < 0.3f && p.y < 1.6f && p.z > kGoalZ;
        }
        // Two solid round shapes touch when their centre lines are the sum of their radii apart;
        // 0.03 is left for the solver's overlap.
        EXPECT_GE(nearestPost, kPostRadius + kBallRadius - 0.03f);
        EXPECT_LT(deepest, back + 0.05f + kBallRadius + 0.03f);
        EXPECT_FALSE(behindKeeper);
        // And it did meet what it was aimed at.
        switch (c.meets) {
            case Frame:
                // Coming within 0.05 of touching shows that the shot was on target; without this a
                // wide shot would pass the checks above.
                EXPECT_LT(nearestPost, kPostRadius + kBallRadius + 0.05f);
                break;
            case Keeper:
                EXPECT_LT(deepest, kGoalZ);
                break;
            case Net:
                // A goal on the board shows that the ball went in before the net held it.
                EXPECT_EQ(Controller().Score(), 1);
                break;
        }
    }
}

TEST_F(FootballTest, AGoalScoresAndThePostRingsAndBuzzesByTheSwitches) {
    struct Case {
        bool sound, vibration;
        size_t tings, taps;
    };
    const Case cases[] = {{true, true, 1, 1}, {false, true, 0, 1}, {true, false, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", vibration " << c.vibration);
        Load();
        ASSERT_TRUE(WaitReady());
        HoldKeeper(1.22f);
        toy.Settings()->SetIsSoundOn(c.sound);
        toy.Settings()->SetIsVibration(c.vibration);
        tb::SceneObject* ball = OnSpot();
        // Cleared just before the shot, so sounds from the setup are not counted as the post's.
        toy.ClearRecords();
        // Into the post: a ting (and a tap).
        Body(ball).SetVelocity(Aim(ball->GetTransform().Position(), {-kGoalHalfWidth, 0.9f, kGoalZ}, 12.0f));
        toy.StepSeconds(0.9f);
        EXPECT_EQ(toy.HapticTapCount(), c.taps);
        // A lower bound, because bounces on the ground also play one-shots; they give no tap, so
        // the tap count above can be exact.
        EXPECT_GE(toy.OneShotCount(), c.tings);
        // Then one into the net.
        Body(ball).SetPosition({-1.0f, 0.4f, kGoalZ - 2.0f});
        // From 2 in front of the line at speed 10 the ball crosses after 0.2 s, still about 0.4
        // high, and at x = -1 it passes clear of the goalkeeper held at 1.22.
        Body(ball).SetVelocity({0.0f, 1.0f, 10.0f});
        toy.StepSeconds(1.0f);
        EXPECT_EQ(Controller().Score(), 1);
        EXPECT_EQ(Controller().scoreText.Get()->GetText(), "1");
    }
}

TEST_F(FootballTest, TheTourKicksTheBallAtTheGoal) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(Controller()._ballShooted.size(), 1u);
    // One kick was made, and its ball got to within 1 of the goal line or beyond it.
    EXPECT_GT(Controller()._ballShooted.front().Get()->GetTransform().Position().z, kGoalZ - 1.0f);
    EXPECT_GT(toy.OneShotCount(), 0u);
}

}  // namespace
}  // namespace GameAdd_Football
