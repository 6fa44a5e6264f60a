/*
 * Plays the bowling lane in a test scene and checks the throw, the ball's return, the pins and the
 * rack. The tests load a lane, act either with swipes through the driver or by calling OnDragItem
 * directly, then step frames and read the components' public state. The fall rule alone is tested
 * without a scene, as its functions are static. Waits are counted in game time at 60 frames a
 * second, so the limits do not depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "toys/GameAdd_Bowling/Bowling.h"
#include "toys/GameAdd_Bowling/BowlingBall.h"
#include "toys/GameAdd_Bowling/BowlingController.h"
#include "toys/GameAdd_Bowling/LaneArt.h"
#include "toys/GameAdd_Bowling/LaneLayout.h"
#include "toys/GameAdd_Bowling/PinController.h"
#include "toys/GameAdd_Bowling/Scene.h"
#include "toys/GameAdd_Bowling/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_Bowling {
namespace {

using tb::Vector2;
using tb::Vector3;

// The helpers look their objects up by name on every call, so they find the current scene's after
// another Load. References taken from them must not be kept across a Load, and a helper may be
// called only when its object was built.
class BowlingTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(LaneOptions options = {}, bool tray = false) {
        toy.Load("GameAdd_Bowling", [options, tray](tb::Scene&) {
            BuildLane(options);
            if (tray) {
                tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
                toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 230.0f, 190.0f);
            }
        });
    }
    BowlingController& Controller() {
        return *tb::FindObject("BowlingToy")->GetComponent<BowlingController>();
    }
    BowlingBall& Ball() { return *tb::FindObject("Ball")->GetComponent<BowlingBall>(); }
    tb::Rigidbody& BallBody() { return *tb::FindObject("Ball")->GetComponent<tb::Rigidbody>(); }
    // The argument includes pins that are switched off, which the tests need in order to count
    // them and to see them come back.
    std::vector<Bowling*> Pins() { return tb::FindObject("Rack")->GetComponentsInChildren<Bowling>(true); }
    Vector2 BallOnScreen() { return toy.ScreenPointOf(Ball().GetTransform().Position()); }
    // Steps until `done` holds or `seconds` have gone; the game time it took, or -1.
    template <class Done>
    float StepUntil(Done done, float seconds) {
        // Twenty seconds make 1200 steps. The condition is tested before each step, so one that
        // already holds returns 0, and once more after the last.
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            if (done()) return static_cast<float>(i) / 60.0f;
            toy.Step();
        }
        return done() ? seconds : -1.0f;
    }
    bool BallHome() {
        // Both parts are needed: the flag says that the glide has ended, the distance that it
        // ended at the starting spot.
        return Ball()._isCanDrag && (Ball().GetTransform().Position() - Ball()._posStart).Magnitude() < 1e-3f;
    }
    int PinsStanding() {
        int n = 0;
        // Counts pins that are switched on. A tipped pin still counts until it has finished
        // shrinking.
        for (Bowling* p : Pins()) n += p->Owner().ActiveSelf();
        return n;
    }
};

TEST_F(BowlingTest, SwipesThroughTheDriverThrowOnlyWhenQuickAndUpward) {
    struct Case {
        const char* name;
        Vector2 swipe;  // pixels from the ball
        float seconds;
        Vector3 force;
    };
    // The forces are twice the swipe's length, held between 40 and 1000. The 0.3 s press is over
    // the limit of 0.25 s, and 10 px is the highest rise that does not throw.
    const Case cases[] = {
        {"200 px up in 0.1 s", {0, 200}, 0.1f, {0, 0, 400}},
        {"5000 px up is capped", {0, 5000}, 0.1f, {0, 0, 1000}},
        {"a short flick throws at the least force", {0, 15}, 0.1f, {0, 0, 40}},
        {"aimed to the right", {60, 80}, 0.1f, {120, 0, 160}},
        {"a 0.3 s press", {0, 200}, 0.3f, {}},
        {"10 px up", {0, 10}, 0.1f, {}},
        {"downward", {0, -200}, 0.1f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh lane for each case, since a throw leaves the ball rolling and unable to take the
        // next swipe.
        Load();
        const Vector2 from = BallOnScreen();
        ASSERT_TRUE(toy.Swipe(from, from + c.swipe, c.seconds));
        const bool throws = c.force != Vector3::zero();
        if (throws) {
            ASSERT_FALSE(BallBody().IsKinematic());
        }
        EXPECT_EQ(Ball().isDrag, throws);
        EXPECT_EQ(BallBody().IsKinematic(), !throws);
        if (!throws) continue;
        EXPECT_NEAR((Ball().lastThrow - c.force).Magnitude(), 0.0f, 1e-3f);
        // One step of the force: the ball leaves at F·dt/m, less a little friction since.
        toy.StepSeconds(0.04f);
        const Vector3 v = BallBody().Velocity();
        const Vector3 expected = c.force * (0.02f / Layout::kBallMass);
        // The fixed part of the tolerance leaves room where the expected speed is zero, as it is
        // sideways for a straight throw.
        EXPECT_NEAR(v.z, expected.z, 0.05f * expected.z + 0.05f);
        EXPECT_NEAR(v.x, expected.x, 0.1f * std::fabs(expected.x) + 0.1f);

        // A second flick while the ball rolls does nothing.
        const Vector3 before = Ball().lastThrow;
        // On its own this swipe would throw with (-200, 0, 600), so an unchanged last throw shows
        // that it was ignored.
        ASSERT_TRUE(toy.Swipe(from, from + Vector2(-100, 300), 0.1f));
        EXPECT_EQ(Ball().lastThrow, before);
    }
}

TEST_F(BowlingTest, ASlowSidewaysDragSlidesTheBallWithinTheLane) {
    Load();
    const Vector2 from = BallOnScreen();
    toy.PressAt(from);
    // Small moves of 6 px up to 120 px: the slide starts once the pointer is more than 30 px to
    // the side, and the ball follows from then on.
    for (int i = 1; i <= 20; ++i) toy.DragTo(from + Vector2(6.0f * i, 0));
    const float x = Ball().GetTransform().Position().x;
    EXPECT_GT(x, 0.15f);
    // Far past the edge it stops at the limit; let go slowly, it is no throw.
    for (int i = 1; i <= 10; ++i) toy.DragTo(from + Vector2(120.0f + 60.0f * i, 0));
    EXPECT_FLOAT_EQ(Ball().GetTransform().Position().x, Ball()._maxXPosition);
    // The slide has set the controller's drag flag, which rules out a throw at release and is
    // cleared by it.
    toy.Release();
    EXPECT_TRUE(Ball()._isCanDrag);
    EXPECT_FALSE(Controller().isDrag);
}

TEST_F(BowlingTest, APressThatBeginsOverTheUiIsNoThrow) {
    Load({}, true);
    // The tray's middle is 162 px up.
    ASSERT_TRUE(toy.Swipe({270, 162}, {270, 600}, 0.1f));
    EXPECT_TRUE(Ball()._isCanDrag);
    EXPECT_TRUE(BallBody().IsKinematic());
}

TEST(BowlingPinTest, APinHasFallenWhenTippedAndStillOrDownInThePit) {
    struct Case {
        const char* name;
        float tilt, height, speed, spin;
        bool fallen;
    };
    // The height of a standing pin's centre, well above the pit, so in these cases tilt and motion
    // decide.
    const float y = PinCentreOfMass();
    const Case cases[] = {
        {"standing", 0, y, 0, 0, false},
        {"tipped 15 degrees and still", 15, y, 0, 0, false},
        {"tipped 30 degrees, still sliding", 30, y, 2.5f, 0.2f, false},
        {"tipped 30 degrees, still spinning", 30, y, 0.2f, 3.0f, false},
        {"tipped 30 degrees and still", 30, y, 0.5f, 0.5f, true},
        {"lying still", 90, 0.12f, 0, 0, true},
        {"upright in the pit", 0, -1.2f, 0, 0, true},
        {"tumbling into the pit", 60, -1.0f, 4.0f, 6.0f, true},
    };
    for (const Case& c : cases) {
        // The last argument is the limit for both speed and spin, equal to the pin's default. The
        // tumbling case sits exactly at the pit height of -1, which already counts as in the pit.
        EXPECT_EQ(Bowling::HasFallen(c.tilt, c.height, c.speed, c.spin, 1.0f), c.fallen) << c.name;
    }
    const tb::Quaternion upright = tb::Quaternion::identity();
    EXPECT_NEAR(Bowling::TiltDegrees(upright, tb::Quaternion::Euler(30, 0, 0)), 30.0f, 1e-3f);
    // Turning by 60 degrees about the vertical adds no tilt, so only the 10 degrees remain.
    EXPECT_NEAR(Bowling::TiltDegrees(upright, tb::Quaternion::Euler(10, 60, 0)), 10.0f, 1e-3f);
    // Spun about its own axis, a standing pin is still upright.
    EXPECT_NEAR(Bowling::TiltDegrees(upright, tb::Quaternion::Euler(0, 75, 0)), 0.0f, 1e-3f);
}

TEST_F(BowlingTest, APinStandingUprightInThePitIsTakenAway) {
    Load();
    Bowling& pin = *Pins()[9];
    // Set down upright on the pit floor behind the deck, its centre at about -1.2.
    tb::Rigidbody& body = *pin.GetComponent<tb::Rigidbody>();
    // The extra 0.002 starts the pin just clear of the floor, so that it settles instead of being
    // pushed out of it.
    body.SetPosition({0.0f, Layout::kPitFloor + PinCentreOfMass() + 0.002f, Layout::kDeckEnd + 0.6f});
    toy.StepSeconds(0.2f);
    EXPECT_FALSE(pin.isChecking);
    // The shrink began during the first wait, so its full length from here is enough to see the
    // pin switched off.
    toy.StepSeconds(Bowling::kShrinkSeconds);
    EXPECT_FALSE(pin.Owner().ActiveSelf());
}

TEST_F(BowlingTest, ACappedThrowFromEitherEdgeNeverPassesThroughAPin) {
    for (const auto& [side, aim] :
         {std::pair(-1.0f, 0.0f), std::pair(1.0f, 0.0f), std::pair(-1.0f, 60.0f), std::pair(1.0f, 60.0f)}) {
        SCOPED_TRACE(testing::Message() << side << " aimed " << aim);
        Load();
        Ball().GetTransform().SetPosition(Ball()._posStart + Vector3(side * Ball()._maxXPosition, 0, 0));
        // The sideways part points back toward the middle from either edge. Both aims reach the
        // cap: the lengths are 500 and about 504, so the force is 1000.
        Controller().OnDragItem({-side * aim, 500.0f, 0.0f});
        ASSERT_TRUE(Ball().isDrag);
        // The ball's centre never comes nearer a pin's axis than the ball's radius and the pin's base.
        const float clearance = kBallRadius + 0.06f - 0.035f;
        int hits = 0;
        // At most 2.5 seconds, less if the ball lands in the pit first, which clears the flag.
        for (int frame = 0; frame < 150 && Ball().isDrag; ++frame) {
            toy.Step();
            const Vector3 c = Ball().GetTransform().Position();
            for (Bowling* pin : Pins()) {
                // A fallen pin has its colliders off while it shrinks, so the ball may rightly
                // pass through it.
                if (!pin->Owner().ActiveSelf() || !pin->isChecking) continue;
                const tb::Transform& t = pin->GetTransform();
                // The pin's origin is its centre of mass, so the base lies that far below it along
                // the pin's own axis, however it leans.
                const Vector3 base = t.TransformPoint({0, -PinCentreOfMass(), 0});
                const Vector3 top = t.TransformPoint({0, kPinHeight - PinCentreOfMass(), 0});
                const Vector3 axis = top - base;
                // The share of the way from base to top at which the axis is nearest the ball,
                // held to 0 to 1 so the point stays on the pin.
                const float k = std::clamp(Vector3::Dot(c - base, axis) / axis.SqrMagnitude(), 0.0f, 1.0f);
                const float d = (c - (base + axis * k)).Magnitude();
                EXPECT_GE(d, clearance) << pin->Owner().Name() << " at frame " << frame;
                // Counts a pin in a frame when the ball is within 0.02 of touching its belly.
                hits += d < kBallRadius + kPinBelly + 0.02f;
            }
        }
        // It went through the rack, not past it.
        EXPECT_GT(hits, 0);
    }
}

TEST_F(BowlingTest, EveryThrowBringsTheBallHomeWithinTwentySeconds) {
    struct Case {
        const char* name;
        Vector3 swipe;
    };
    // A rise of 11 px is just enough to throw. The straight one has length 11, raised to 20; (18,
    // 11) has about 21. The last two are longer than 500 and are capped.
    const Case cases[] = {
        {"weakest, straight", {0, 11, 0}},
        {"weakest, off to the side", {18, 11, 0}},
        {"typical", {0, 200, 0}},
        {"capped", {0, 900, 0}},
        {"hard into the gutter", {480, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        Controller().OnDragItem(c.swipe);
        ASSERT_TRUE(Ball().isDrag);
        toy.Step();
        const float took = StepUntil([&] { return BallHome(); }, 20.0f);
        // A ball that never gets home makes the wait return -1, which fails here.
        EXPECT_GE(took, 0.0f);
    }
}

TEST_F(BowlingTest, ATypicalThrowReachesTheHeadPinInAboutASecondAndAHalf) {
    Load();
    Controller().OnDragItem({0, 200, 0});
    // Where the ball's front meets the head pin's belly: the centre is then both radii short of
    // the pin's axis.
    const float z = Layout::kHeadPinZ - kPinBelly - kBallRadius;
    const float took = StepUntil([&] { return Ball().GetTransform().Position().z >= z; }, 4.0f);
    EXPECT_NEAR(took, 1.5f, 0.25f);
}

TEST_F(BowlingTest, AFreshRackAndADroppedInRackStandStill) {
    Load();
    // Keeps the worst tilt over every frame, so a pin that rocks and settles again is caught too.
    auto maxTilt = [&](float seconds) {
        float worst = 0.0f;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            toy.Step();
            for (Bowling* pin : Pins()) {
                worst = std::max(worst,
                                 Bowling::TiltDegrees(pin->GetTransform().Rotation(), pin->_rotationStart));
                EXPECT_TRUE(pin->Owner().ActiveSelf()) << pin->Owner().Name();
            }
        }
        return worst;
    };
    EXPECT_LT(maxTilt(30.0f), 2.0f);
    // Switching the pins off empties the rack without a throw, so the ball cannot disturb the pins
    // that come back.
    for (Bowling* pin : Pins()) pin->Owner().SetActive(false);
    // The rack is looked at once a second, so 1.1 seconds are sure to include a check.
    ASSERT_GE(StepUntil([&] { return !Controller().isCanThrow; }, 1.1f), 0.0f);
    // During the glide the pins are kinematic and cannot tip; the measuring starts once physics
    // has them again.
    toy.StepSeconds(Bowling::kDropSeconds + 0.05f);
    EXPECT_LT(maxTilt(30.0f), 2.0f);
}

TEST_F(BowlingTest, OnceEveryPinIsOutTheRackComesBackAndInputWaits) {
    Load();
    Controller().OnDragItem({0, 300, 0});
    // The ball is still on its way to the rack, so the pins are brought back while it is in play.
    toy.StepSeconds(0.3f);
    for (Bowling* pin : Pins()) pin->Owner().SetActive(false);
    const float took = StepUntil([&] { return !Controller().isCanThrow; }, 1.2f);
    ASSERT_GE(took, 0.0f);
    EXPECT_LE(took, 1.05f);
    // Each pin is switched on before its glide begins, so all ten count at once.
    EXPECT_EQ(PinsStanding(), 10);
    // The pins come down from above onto their spots.
    EXPECT_GT(Pins()[0]->GetTransform().Position().y, PinCentreOfMass() + 2.5f);
    // The two waits put the end of the lock between 1.9 and 2.05 seconds after it was first seen,
    // well past the half second the pins take to come down.
    toy.StepSeconds(1.9f);
    EXPECT_FALSE(Controller().isCanThrow);
    toy.StepSeconds(0.15f);
    EXPECT_TRUE(Controller().isCanThrow);
    for (Bowling* pin : Pins()) {
        EXPECT_TRUE(pin->isChecking);
        EXPECT_LT((pin->GetTransform().Position() - pin->_posStart).Magnitude(), 0.01f);
    }
}

TEST_F(BowlingTest, PinsKnockOnlyWhenSoundIsOn) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Load();
        toy.Settings()->SetIsSoundOn(sound);
        // Drops whatever was played during the load, so that the count covers the throw alone.
        toy.ClearRecords();
        Controller().OnDragItem({0, 300, 0});
        toy.StepSeconds(3.0f);
        // Checked with sound off as well: silence would prove nothing if the ball had missed the
        // rack.
        EXPECT_LT(PinsStanding(), 10);
        if (sound) {
            EXPECT_GT(toy.OneShotCount(), 3u);
        } else {
            EXPECT_EQ(toy.OneShotCount(), 0u);
        }
    }
}

TEST_F(BowlingTest, ALaneWithoutPinsOrBallStillRuns) {
    {
        // Opened before the load, so it hears messages from the load as well as from the rack
        // checks.
        tb::ScopedLogCapture logs;
        Load({.pins = false});
        toy.StepSeconds(3.0f);
        // About three checks have run by now, and an empty rack must not leave the lane locked.
        EXPECT_TRUE(Controller().isCanThrow);
        EXPECT_TRUE(logs.Contains("the rack has no pins"));
        const Vector2 from = BallOnScreen();
        ASSERT_TRUE(toy.Swipe(from, from + Vector2(0, 300), 0.1f));
        EXPECT_TRUE(Ball().isDrag);
    }
    Load({.ball = false});
    // A fixed starting point, because BallOnScreen needs a ball. The swipe is quick and long
    // enough to throw, so it reaches the controller's test for a missing ball.
    ASSERT_TRUE(toy.Swipe({270, 190}, {270, 500}, 0.1f));
    toy.StepSeconds(1.5f);
    EXPECT_EQ(PinsStanding(), 10);
}

// The tour's block as the driver plays it: one straight flick that scatters most of the rack.
TEST_F(BowlingTest, TheTourFlicksTheBallIntoTheRack) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // Fallen pins count as gone only after their shrink, so the tour must leave time for at least
    // five to finish.
    EXPECT_LE(PinsStanding(), 5);
    EXPECT_GT(toy.OneShotCount(), 5u);
}

}  // namespace
}  // namespace GameAdd_Bowling
