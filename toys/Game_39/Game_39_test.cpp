/*
 * Plays the domino table through taps and physics steps, then checks counts, poses, velocities,
 * clicks and haptics. The fixture loads a scene through the harness and looks up the controller,
 * pool, dominoes and marbles afresh on each call, so its helpers work only after Load. Tests aim
 * with ScreenPointOf, step at sixty frames a second and read the controller's counters; some place
 * a marble or call a domino's contact handler directly to get an exact situation. Frame budgets
 * follow the 4.25 s a marble stays out, and names and positions follow the scene builder, so
 * changes there shift the numbers here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "toys/Game_39/Domino.h"
#include "toys/Game_39/DominoArt.h"
#include "toys/Game_39/DominoController.h"
#include "toys/Game_39/Scene.h"
#include "toys/Game_39/Tour.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_39 {
namespace {

using tb::Vector2;
using tb::Vector3;

// The first impulse each domino takes from another domino.
class FirstHit : public tb::Component {
public:
    // Negative means no domino has hit yet; a magnitude is never below zero, so the first hit ends
    // that state for good.
    float impulse = -1.0f;
    void OnCollisionEnter(const tb::Collision& c) override {
        // Marbles and the table carry no Domino component, so their contacts are passed over and
        // cannot use up the one recording.
        if (impulse < 0.0f && c.gameObject && c.gameObject->GetComponent<Domino>())
            impulse = c.impulse.Magnitude();
    }
};

class DominoTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    // May be called again within one test, as the loops over cases do; references to dominoes,
    // marbles or the controller must then be fetched anew. The options are captured by value, so
    // the builder does not depend on this call's arguments staying alive.
    void Load(TableOptions options = {}, bool tray = false) {
        toy.Load("Game_39", [options, tray](tb::Scene&) {
            BuildTable(options);
            if (tray) {
                tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("TestCanvas");
                toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 0.0f, 300.0f);
            }
        });
    }
    // Dereferences the singleton unchecked: a table must be loaded first.
    DominoController& Controller() { return *DominoController::Instance(); }
    toykit::ObjectPool& Pool() { return *Controller().poolBullet.Get(); }
    // The name must be one the layout gave, such as "Row_1" or "Curve_9"; the lookup result is
    // used without a null check.
    Domino& Get(const std::string& name) {
        return *tb::FindObject("Dominoes/" + name)->GetComponent<Domino>();
    }
    static tb::Rigidbody& Body(const tb::Component& c) { return *c.Owner().GetComponent<tb::Rigidbody>(); }
    std::vector<Domino*> Dominoes() {
        std::vector<Domino*> all;
        for (const auto& d : Controller()._dominoList) all.push_back(d.Get());
        return all;
    }
    static float TiltDegrees(const Domino& d) {
        // The up vector's y is the cosine of the tilt. Rounding can push it just past 1, where
        // acos gives NaN, hence the clamp.
        return std::acos(std::clamp(d.GetTransform().Up().y, -1.0f, 1.0f)) * tb::Mathf::Rad2Deg;
    }
    float MostTilt() {
        float most = 0.0f;
        for (const Domino* d : Dominoes()) most = std::max(most, TiltDegrees(*d));
        return most;
    }
    // The upper part of a domino's face (a marble drops a little on its way).
    Vector2 FaceOf(const std::string& name, float up = 0.3f) {
        // The offset is along the world's up, so it lands on the face only while the domino
        // stands.
        return toy.ScreenPointOf(Get(name).GetTransform().Position() + Vector3(0.0f, up, 0.0f));
    }
    std::vector<tb::Rigidbody*> Marbles() {
        std::vector<tb::Rigidbody*> out;
        // The pool makes its marbles with the table, yet only those out in play turn up here. The
        // order is the search's own, so front() names a particular marble only when one is out.
        for (tb::Rigidbody* b : tb::FindObjectsOfType<tb::Rigidbody>()) {
            if (b->Owner().Name() == "Marble") out.push_back(b);
        }
        return out;
    }
    bool StepUntilReset(int resets, float seconds) {
        // Stops at the frame the reset count is reached, so the caller sees the table just after
        // it stood up; otherwise gives up after the given time, for example 480 frames for 8 s.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && Controller().resets < resets; ++i)
            toy.Step();
        return Controller().resets >= resets;
    }
    // Tips a domino toward its next one, as a finger would.
    static void Tip(Domino& d) {
        // Spin about the domino's right axis carries its top forward, and the push moves its
        // middle the same way. Forward points along the run because the builder turns each domino
        // to its run's direction.
        const tb::Transform& t = d.GetTransform();
        Body(d).SetAngularVelocity(t.Right() * 2.0f);
        Body(d).SetVelocity(t.Forward() * 0.8f);
    }
};

TEST_F(DominoTest, OneTapKnocksARunDownAndTheNextRunNeedsEveryDominoAgain) {
    Load({.row = 12});
    // The recorders must be in place before the tap, or the first blows of the run would be
    // missed.
    for (Domino* d : Dominoes()) d->Owner().AddComponent<FirstHit>();
    toy.Tap(FaceOf("Row_1"));
    ASSERT_TRUE(StepUntilReset(1, 8.0f)) << Controller().NumberDomino << " still standing";
    EXPECT_EQ(Controller().lastRunCounts, 12);
    // Each domino was struck hard enough to click: the run ripples with clicks.
    for (Domino* d : Dominoes()) {
        const float hit = d->Owner().GetComponent<FirstHit>()->impulse;
        // Row_1 is knocked over by the marble, so no blow from another domino is required of it.
        if (d->Owner().Name() != "Row_1") {
            EXPECT_GT(hit, 2.5f * Domino::kClickImpulse) << d->Owner().Name();
        }
    }
    // Stood back up mid-fall, every domino stays where it was put, still, and counts nothing.
    toy.StepSeconds(4.5f);  // the marble goes home
    // Drops the clicks of the fallen run, so the zero expected below covers only the ten quiet
    // seconds after it.
    toy.ClearRecords();
    for (int frame = 0; frame < 10 * 60; ++frame) {
        toy.Step();
        ASSERT_LT(MostTilt(), 1.0f) << "frame " << frame;
    }
    for (Domino* d : Dominoes()) {
        EXPECT_LT((d->GetTransform().Position() - d->posStart).Magnitude(), 3e-3f) << d->Owner().Name();
        EXPECT_LT(Body(*d).Velocity().Magnitude(), 1e-3f) << d->Owner().Name();
    }
    // The count is back at the full twelve, not at zero: NumberDomino counts down the dominoes
    // still to be met.
    EXPECT_EQ(Controller().NumberDomino, 12);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    // The next run takes all twelve again.
    toy.Tap(FaceOf("Row_1"));
    ASSERT_TRUE(StepUntilReset(2, 8.0f)) << Controller().NumberDomino << " still standing";
    EXPECT_EQ(Controller().lastRunCounts, 12);
}

// Calls the contact handlers by hand, because the order of contacts within one physics step cannot
// be arranged through play. With two dominoes, the second count already ends the run.
TEST_F(DominoTest, ContactsFromTheStepThatSetTheRunUpAgainAreNotCounted) {
    Load({.row = 2});
    Domino& a = Get("Row_1");
    Domino& b = Get("Row_2");
    tb::Collision byA, byB;
    byA.gameObject = &a.Owner();
    byB.gameObject = &b.Owner();
    // Moves the controller on to a step of its own before the first contacts, all of which then
    // share that step.
    toy.Step();
    // One step's snapshots: the pair's hit on both sides ends the run, and a later snapshot of the
    // same step (taken before the reset) must not start the next one.
    a.OnCollisionEnter(byB);
    b.OnCollisionEnter(byA);
    EXPECT_EQ(Controller().resets, 1);
    a.OnCollisionEnter(byB);
    // Two again, not one: the late contact was ignored because its step is the step of the reset.
    EXPECT_EQ(Controller().NumberDomino, 2);
    EXPECT_FALSE(a.isFalling);
    // From the next step on, contacts count again, each domino once.
    toy.Step();
    a.OnCollisionEnter(byB);
    a.OnCollisionEnter(byB);
    EXPECT_EQ(Controller().NumberDomino, 1);
}

TEST_F(DominoTest, AnUntouchedTableStandsAMinuteWithNoCountAndNoClick) {
    Load();
    // The full layout asks for 20 + 10 + 10 dominoes, but the curve may yield fewer if it ends
    // early, so this is a lower bound.
    ASSERT_GE(Dominoes().size(), 36u);
    const int all = static_cast<int>(Dominoes().size());
    float most = 0.0f;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        toy.Step();
        // Tilt is sampled twice a second; a domino that falls stays down, so none can slip between
        // samples unless the whole table resets.
        if (frame % 30 == 0) most = std::max(most, MostTilt());
    }
    EXPECT_LT(most, 1.0f);
    EXPECT_EQ(Controller().NumberDomino, all);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
}

// Whether the segment from `a` to `b` passes through the box of half extents `half` about the
// origin (slab test).
bool Crosses(Vector3 a, Vector3 b, Vector3 half) {
    // The segment is a + t(b - a) with t from 0 to 1, and each axis narrows the stretch of t that
    // lies inside. With half extent 1 and z going from -3 to 3, that axis gives t from 1/3 to 2/3;
    // an empty stretch on the axes together means a miss.
    float enter = 0.0f, leave = 1.0f;
    const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z}, h[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        const float d = to[i] - from[i];
        // Parallel to this pair of faces: dividing by d would blow up, so the segment is either
        // outside for its whole length or not limited by this axis.
        if (std::fabs(d) < 1e-9f) {
            if (std::fabs(from[i]) > h[i]) return false;
            continue;
        }
        float t0 = (-h[i] - from[i]) / d, t1 = (h[i] - from[i]) / d;
        // Travel toward the negative side meets the far face first, so the two are put in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

TEST_F(DominoTest, TheFastestMarbleNeverPassesThroughADominoOrLeavesTheTable) {
    struct Case {
        const char* domino;
        float up;  // above the domino's middle, where the tap aims
    };
    const Case cases[] = {{"Curve_1", 0.3f},     {"Curve_1", -0.3f},  {"Curve_9", 0.0f},
                          {"LeftRow_1", 0.3f},   {"LeftRow_6", 0.0f}, {"RightRow_1", 0.0f},
                          {"RightRow_10", 0.35f}};
    // The box is 0.02 smaller on each side, so that shallow overlap at a contact does not count as
    // passing through.
    const Vector3 inside(0.5f * kDominoWidth - 0.02f, 0.5f * kDominoHeight - 0.02f,
                         0.5f * kDominoThickness - 0.02f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.domino << " " << c.up);
        Load();
        toy.Tap(FaceOf(c.domino, c.up));
        ASSERT_EQ(Marbles().size(), 1u);
        tb::Rigidbody& marble = *Marbles().front();
        Vector3 last = marble.Position();
        float fastest = 0.0f;
        bool hitSomething = false;
        for (int frame = 0; frame < 235; ++frame) {  // its four seconds of flight
            toy.Step();
            const Vector3 now = marble.Position();
            fastest = std::max(fastest, marble.Velocity().Magnitude());
            for (Domino* d : Dominoes()) {
                const tb::Transform& t = d->GetTransform();
                // Both ends are taken into the domino's frame at its pose after the step. Testing
                // the whole path, not only the end points, catches a marble that jumps from one
                // side to the other in a single frame.
                ASSERT_FALSE(Crosses(t.InverseTransformPoint(last), t.InverseTransformPoint(now), inside))
                    << "through " << d->Owner().Name() << " at frame " << frame;
            }
            ASSERT_GT(now.y, kMarbleRadius - 0.03f) << "frame " << frame;
            // Repeats the table's half width from the scene builder, whose constant is private to
            // its file; change the two together.
            ASSERT_LT(std::fabs(now.x), 7.5f);
            last = now;
        }
        hitSomething = Controller().NumberDomino < static_cast<int>(Dominoes().size());
        EXPECT_TRUE(hitSomething);
        // Keeps the test honest: a slow marble would pass every check above without trying the
        // collision detection.
        EXPECT_GT(fastest, 40.0f);
    }
}

TEST_F(DominoTest, RapidTapsEachComeHomeAfterTheirShotAndAReusedMarbleStartsAtRest) {
    Load({.row = 12});
    const Vector2 aside = toy.ScreenPointOf(Vector3(3.0f, 0.0f, 3.0f));
    // Six shots a tenth of a second apart; each goes home 4.25 s after it was fired.
    std::map<const tb::Rigidbody*, int> firedAt, homeAt;
    int frame = 0;
    auto step = [&] {
        // Taken before the step, since a marble that goes home during it is no longer listed by
        // Marbles() afterwards.
        std::vector<tb::Rigidbody*> before = Marbles();
        toy.Step();
        ++frame;
        for (tb::Rigidbody* m : Marbles()) {
            if (!firedAt.count(m)) firedAt[m] = frame;
        }
        for (tb::Rigidbody* m : before) {
            if (!m->Owner().ActiveInHierarchy() && !homeAt.count(m)) homeAt[m] = frame;
        }
    };
    for (int shot = 0; shot < 6; ++shot) {
        toy.PressAt(aside);
        // A press and a release each take a frame of their own, outside the step helper, so the
        // counter is moved by hand.
        ++frame;
        for (tb::Rigidbody* m : Marbles()) {
            if (!firedAt.count(m)) firedAt[m] = frame;
        }
        for (int i = 0; i < 5; ++i) step();
        toy.Release();
        ++frame;
    }
    // Six different marbles, so no map entry mixes two shots of a reused one.
    ASSERT_EQ(firedAt.size(), 6u);
    while (frame < 6 * 60 + 300) step();
    for (const auto& [marble, at] : firedAt) {
        ASSERT_TRUE(homeAt.count(marble));
        // 4.25 s is 255 frames; the tolerance of two and a half frames allows for the shot and the
        // return falling between frames.
        EXPECT_NEAR((homeAt[marble] - at) / 60.0f, 4.25f, 2.5f / 60.0f);
    }
    EXPECT_EQ(Pool().InUseCount(), 0u);

    // Thirteen taps: the thirteenth calls back the first marble, still rolling, and it leaves
    // the camera as a fresh one does.
    Vector3 firstShot, again;
    tb::Rigidbody* first = nullptr;
    // Each round takes only a few frames, so no marble has gone home by its own time when the
    // thirteenth tap comes.
    for (int shot = 0; shot < 13; ++shot) {
        const std::vector<tb::Rigidbody*> before = Marbles();
        toy.PressAt(aside);
        toy.Step();
        for (tb::Rigidbody* m : Marbles()) {
            if (shot == 0) first = m;
        }
        if (shot == 0) firstShot = first->Velocity();
        // Read at the same point after the shot as the first time, so gravity and drag have acted
        // equally and leftover speed or spin would show as a difference.
        if (shot == 12) again = first->Velocity();
        toy.Release();
        EXPECT_LE(Marbles().size(), static_cast<size_t>(DominoController::kMostMarbles));
    }
    // The recall reused a marble; the pool did not grow to thirteen.
    EXPECT_EQ(Pool().Count(), static_cast<size_t>(DominoController::kMostMarbles));
    EXPECT_LT((again - firstShot).Magnitude(), 0.05f) << again.x << " " << again.y << " " << again.z;
}

TEST_F(DominoTest, AGlideHomeGoesThroughTheDominoesWithoutKnockingAnyOver) {
    Load({.row = 12});
    toy.Tap(toy.ScreenPointOf(Vector3(3.0f, 0.0f, 3.0f)));
    toy.Step(10);
    // The marble comes to rest between the tenth and eleventh dominoes; its way home to the
    // table's middle runs through four more.
    tb::Rigidbody& marble = *Marbles().front();
    // Row_10 stands at z 1.55 and Row_11 at 2.0, so the marble lies at 1.775; between it and z 0
    // stand Row_7 to Row_10, at 0.2, 0.65, 1.1 and 1.55.
    marble.SetPosition({0.0f, kMarbleRadius, 0.5f * (Get("Row_10").posStart.z + Get("Row_11").posStart.z)});
    marble.SetVelocity(Vector3::zero());
    marble.SetAngularVelocity(Vector3::zero());
    toy.StepSeconds(4.5f);
    EXPECT_FALSE(marble.Owner().ActiveInHierarchy());
    // Gives a domino that was nudged time to fall before the tilt is read.
    toy.StepSeconds(1.0f);
    EXPECT_LT(MostTilt(), 1.0f);
    EXPECT_EQ(Controller().NumberDomino, 12);
}

TEST_F(DominoTest, HitsClickAndTapByTheSwitchesAndALightTouchCountsSilently) {
    struct Case {
        bool sound, vibration;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", vibration " << c.vibration);
        Load({.row = 3});
        toy.Settings()->SetIsSoundOn(c.sound);
        toy.Settings()->SetIsVibration(c.vibration);
        // A marble rolled very gently against the first domino: counted, but not heard or felt.
        toy.Tap(toy.ScreenPointOf(Vector3(3.0f, 0.0f, 3.0f)));
        toy.Step(10);
        tb::Rigidbody& marble = *Marbles().front();
        const Domino& first = Get("Row_1");
        // The y offset cancels the domino's half height, leaving the marble's centre one radius
        // above the table; the z offset leaves a gap of 0.01 to the near face. At 0.1 per second
        // it touches after about a tenth of a second.
        marble.SetPosition(first.posStart + Vector3(0.0f, kMarbleRadius - 0.5f * kDominoHeight,
                                                    -0.5f * kDominoThickness - kMarbleRadius - 0.01f));
        marble.SetVelocity({0.0f, 0.0f, 0.1f});
        marble.SetAngularVelocity(Vector3::zero());
        // Clears whatever the tap itself left in the records, so the zeros below speak for the
        // gentle touch alone.
        toy.ClearRecords();
        toy.StepSeconds(0.5f);
        EXPECT_TRUE(first.isFalling);
        EXPECT_EQ(Controller().NumberDomino, 2);
        EXPECT_LT(TiltDegrees(first), 1.0f);
        EXPECT_EQ(toy.OneShotCount(), 0u);
        EXPECT_EQ(toy.HapticTapCount(), 0u);
        // The second domino tipped into the third: clicks and taps, each by its switch.
        Tip(Get("Row_2"));
        toy.StepSeconds(1.0f);
        // Compares both ways: heard when the switch is on, and silent when it is off.
        EXPECT_EQ(toy.OneShotCount() > 0, c.sound);
        EXPECT_EQ(toy.HapticTapCount() > 0, c.vibration);
    }
}

TEST_F(DominoTest, APressOverTheUiFiresNothing) {
    Load({}, true);
    toy.Tap({270, 150});
    toy.StepSeconds(0.5f);
    EXPECT_TRUE(Marbles().empty());
    // The control: the same kind of tap clear of the tray does fire, so the empty result above is
    // due to the tray.
    toy.Tap({270, 500});
    EXPECT_EQ(Marbles().size(), 1u);
}

TEST_F(DominoTest, ATableWithoutItsMarbleTemplateLogsAndStillStands) {
    // Capturing starts before Load, so a message logged while the table is being set up is caught
    // too.
    tb::ScopedLogCapture logs;
    Load({.marbles = false});
    toy.Tap(FaceOf("Curve_1"));
    toy.StepSeconds(2.0f);
    EXPECT_TRUE(logs.Contains("no prefab"));
    EXPECT_TRUE(Marbles().empty());
    EXPECT_EQ(Controller().NumberDomino, static_cast<int>(Dominoes().size()));
}

TEST_F(DominoTest, TheTourKnocksDownAllThreeRunsAndTheTableStandsUpAgain) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(Controller().resets, 1);
    // One reset with this many counts means that the curve and both rows fell within the same run.
    EXPECT_EQ(Controller().lastRunCounts, static_cast<int>(Dominoes().size()));
    EXPECT_GT(toy.OneShotCount(), 20u);
}

}  // namespace
}  // namespace Game_39
