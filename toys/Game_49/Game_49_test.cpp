#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/HingeJoint2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/Game_49/Ball2d.h"
#include "toys/Game_49/BallGenerator2d.h"
#include "toys/Game_49/Bumper2d.h"
#include "toys/Game_49/Flipper2d.h"
#include "toys/Game_49/GameCamera.h"
#include "toys/Game_49/GameLogic2d.h"
#include "toys/Game_49/LineScript.h"
#include "toys/Game_49/Manifest.h"
#include "toys/Game_49/Scene.h"
#include "toys/Game_49/Star2d.h"
#include "toys/Game_49/StarGenerator2d.h"
#include "toys/Game_49/Table.h"
#include "toys/Game_49/Tour.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_49 {
namespace {

using tb::TouchPhase;
using tb::Vector2;
using tb::Vector3;

class PinballTest : public testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(TableOptions options = {}) {
        toy.Load("Game_49", [options](tb::Scene&) { BuildTable(options); });
    }
    static GameLogic2d& Logic() { return *GameLogic2d::Instance.Get(); }
    static Ball2d& Ball() { return *BallGenerator2d::Instance.Get()->ballInGameList.front().Get(); }
    static tb::Rigidbody2D& BallBody() { return *Ball().rb.Get(); }
    static Flipper2d& Flipper(bool left) {
        return left ? *Logic().flipperLeft.Get() : *Logic().flipperRight.Get();
    }
    static tb::HingeJoint2D& Hinge(bool left) { return *Flipper(left).GetComponent<tb::HingeJoint2D>(); }
    // How far the flipper has risen from rest, in degrees (both sides count up).
    static float Raised(bool left) { return left ? Hinge(true).JointAngle() : -Hinge(false).JointAngle(); }
    static size_t Played(std::string_view clip) {
        return tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::Play, clip);
    }
    // The ball, held in place out of play's way, or put somewhere with a speed.
    static void PlaceBall(Vector2 at, Vector2 velocity = {}) {
        BallBody().SetPosition(at);
        BallBody().SetVelocity(velocity);
        BallBody().SetAngularVelocity(0);
    }
    void Press(std::vector<int> ids, std::vector<float> xs) {
        std::vector<toykit::ToyHand::Finger> fingers;
        for (size_t i = 0; i < ids.size(); ++i) fingers.push_back({ids[i], TouchPhase::Began, {xs[i], 200}});
        ASSERT_TRUE(toy.Touch(fingers));
    }
    void Lift(std::vector<int> ids, std::vector<float> xs) {
        std::vector<toykit::ToyHand::Finger> fingers;
        for (size_t i = 0; i < ids.size(); ++i) fingers.push_back({ids[i], TouchPhase::Ended, {xs[i], 200}});
        ASSERT_TRUE(toy.Touch(fingers));
    }
};

struct TouchCase {
    const char* name;
    std::vector<float> xs;
    bool left, right;
};

class PinballTouchTest : public PinballTest, public testing::WithParamInterface<TouchCase> {};

// A finger on a half raises that half's flipper; exactly the middle raises neither. Letting go
// drops the flipper at the next physics step, and each press thwacks once however long it is held.
TEST_P(PinballTouchTest, AFingerOnAHalfRaisesItsFlipperUntilItIsLifted) {
    const TouchCase c = GetParam();
    Load();
    ASSERT_FLOAT_EQ(Logic().screenHalfWidth, 270.0f);
    std::vector<int> ids;
    for (size_t i = 0; i < c.xs.size(); ++i) ids.push_back(static_cast<int>(i));
    Press(ids, c.xs);
    EXPECT_EQ(Logic().isLeftScreenPressed, c.left);
    EXPECT_EQ(Logic().isRightScreenPressed, c.right);
    toy.StepSeconds(0.4f);
    EXPECT_EQ(Logic().isLeftScreenPressed, c.left) << "held still";
    for (const bool left : {true, false}) {
        const bool up = left ? c.left : c.right;
        EXPECT_NEAR(Raised(left), up ? Table::LeftFlipper().strokeDegrees : 0.0f, 0.6f)
            << c.name << " left " << left;
    }
    EXPECT_EQ(Played("flipper.thwack"), static_cast<size_t>(c.left) + static_cast<size_t>(c.right));

    const float before = Raised(true) + Raised(false);
    Lift(ids, c.xs);
    EXPECT_FALSE(Logic().isLeftScreenPressed);
    EXPECT_FALSE(Logic().isRightScreenPressed);
    toy.Step(2);
    if (c.left || c.right) {
        EXPECT_LT(Raised(true) + Raised(false), before - 5.0f) << "falling after one step";
    }
    toy.StepSeconds(0.3f);
    EXPECT_NEAR(Raised(true), 0.0f, 0.6f);
    EXPECT_NEAR(Raised(false), 0.0f, 0.6f);

    Press(ids, c.xs);
    toy.StepSeconds(0.2f);
    EXPECT_EQ(Played("flipper.thwack"), 2 * (static_cast<size_t>(c.left) + static_cast<size_t>(c.right)));
}

INSTANTIATE_TEST_SUITE_P(Touches, PinballTouchTest,
                         testing::Values(TouchCase{"Left", {100}, true, false},
                                         TouchCase{"Right", {440}, false, true},
                                         TouchCase{"Middle", {270}, false, false},
                                         TouchCase{"Both", {100, 440}, true, true},
                                         TouchCase{"TwoOnTheLeft", {60, 200}, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The tour's block as the driver plays it: one thumb, the other, then both at once.
TEST_F(PinballTest, TheTourFlicksEachFlipperThenBoth) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(Played("flipper.thwack"), 4u);
    EXPECT_NEAR(Raised(true), 0.0f, 0.6f);
    EXPECT_NEAR(Raised(false), 0.0f, 0.6f);
}

// Only touches count: the mouse alone raises nothing (a desktop window makes the mouse a touch).
TEST_F(PinballTest, TheMouseAloneRaisesNoFlipper) {
    Load();
    toy.PressAt({100, 200});
    toy.StepSeconds(0.2f);
    EXPECT_FALSE(Logic().isLeftScreenPressed);
    EXPECT_NEAR(Raised(true), 0.0f, 0.6f);
    toy.Release();
}

// A thumb that comes down on a control (the play overlay, here a panel over the lower left)
// raises nothing, even once it slides off the control, until it is lifted and pressed again.
TEST_F(PinballTest, AFingerThatBeganOnTheUiRaisesNothing) {
    Load();
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("Overlay", 10);
    tb::RectTransform* panel =
        toykit::ToyUi::Rect("Panel", &canvas->GetTransform(), {0, 0}, {0, 0}, {150, 150}, {300, 300});
    panel->Owner().AddComponent<tb::Image>();
    toy.Step(1);
    ASSERT_TRUE(toy.Touch(0, TouchPhase::Began, {60, 60}));
    toy.Step(2);
    ASSERT_TRUE(toy.Touch(0, TouchPhase::Moved, {100, 400}));
    toy.StepSeconds(0.2f);
    EXPECT_FALSE(Logic().isLeftScreenPressed);
    EXPECT_NEAR(Raised(true), 0.0f, 0.6f);
    EXPECT_EQ(Played("flipper.thwack"), 0u);
    ASSERT_TRUE(toy.Touch(0, TouchPhase::Ended, {100, 400}));
    ASSERT_TRUE(toy.Touch(0, TouchPhase::Began, {100, 400}));
    toy.StepSeconds(0.2f);
    EXPECT_TRUE(Logic().isLeftScreenPressed);
}

// The push and the bar's mass make a snappy flip: from rest to the stop in about 0.07 s, where a
// held flipper then stays.
TEST_F(PinballTest, AHeldFlipperFlipsInAboutSeventyMillisecondsAndRestsAtItsStop) {
    Load();
    PlaceBall({0, 2.0f});
    BallBody().SetIsKinematic(true);
    Press({0}, {100});
    const float start = tb::Time::fixedTime();
    float reached = -1;
    for (int i = 0; i < 30 && reached < 0; ++i) {
        toy.Step(1);
        if (Raised(true) > Table::LeftFlipper().strokeDegrees - 1.0f) reached = tb::Time::fixedTime() - start;
    }
    // The press is read in the frame's update; the push begins with the next frame's steps.
    EXPECT_GT(reached, 0.04f);
    EXPECT_LT(reached, 0.11f);
    toy.StepSeconds(1.0f);
    EXPECT_NEAR(Raised(true), Table::LeftFlipper().strokeDegrees, 0.5f);
    EXPECT_NEAR(Hinge(true).JointSpeed(), 0.0f, 1.0f);
}

struct Strike {
    const char* name;
    float along;  // distance from the pivot along the bar
    float speed;  // straight down
    bool raised;
};

class PinballStrikeTest : public PinballTest, public testing::WithParamInterface<Strike> {};

// A ball coming down on a flipper, as fast as a drop from the top of the table or far faster,
// never turns it past a stop nor goes through it, lowered or held up.
TEST_P(PinballStrikeTest, NeverDrivesTheFlipperPastAStopNorPassesThroughIt) {
    const Strike s = GetParam();
    Load();
    if (s.raised) Press({0}, {100});
    toy.StepSeconds(0.3f);
    const Table::FlipperSpec spec = Table::LeftFlipper();
    const tb::Transform& bar = Flipper(true).GetTransform();
    const Vector3 above = bar.TransformPoint({s.along, 0, 0});
    PlaceBall({above.x, above.y + 1.2f}, {0, -s.speed});
    float lowest = 1e9f, low = 1e9f, high = -1e9f;
    for (int i = 0; i < 60; ++i) {
        toy.Step(1);
        low = std::min(low, Raised(true));
        high = std::max(high, Raised(true));
        const Vector3 seen = bar.InverseTransformPoint(BallBody().Position());
        if (seen.x > 0 && seen.x < spec.length) {
            const float half = spec.pivotRadius + (spec.tipRadius - spec.pivotRadius) * seen.x / spec.length;
            lowest = std::min(lowest, seen.y - half);
        }
    }
    EXPECT_GE(low, -0.5f);
    EXPECT_LE(high, spec.strokeDegrees + 0.5f);
    EXPECT_GT(lowest, Table::kBallRadius - 0.06f) << "the ball went into the bar";
}

INSTANTIATE_TEST_SUITE_P(
    Strikes, PinballStrikeTest,
    testing::Values(Strike{"DropNearThePivot", 0.35f, 14, false}, Strike{"DropMiddle", 0.9f, 14, false},
                    Strike{"DropTip", 1.6f, 14, false}, Strike{"FastMiddle", 0.9f, 40, false},
                    Strike{"FastNearThePivot", 0.35f, 60, false}, Strike{"FastTip", 1.6f, 60, false},
                    Strike{"OnARaisedMiddle", 0.9f, 40, true}, Strike{"OnARaisedPivot", 0.35f, 60, true},
                    Strike{"OnARaisedTip", 1.6f, 60, true}),
    [](const auto& p) { return std::string(p.param.name); });

// The drain puts the ball back in the middle at its height and launches it up at 16.5 with a
// sideways speed of exactly 1, either way; the launch climbs to the top of the table.
TEST_F(PinballTest, ADrainedBallComesBackUpTheMiddleAndReachesTheTop) {
    Load();
    int lefts = 0, rights = 0;
    for (int round = 0; round < 6; ++round) {
        PlaceBall({1.2f, -7.2f + 0.6f}, {0, -3});
        bool relaunched = false;
        for (int i = 0; i < 60 && !relaunched; ++i) {
            toy.Step(1);
            const Vector2 v = BallBody().Velocity();
            if (std::fabs(BallBody().Position().x) < 1e-6f && v.y > 10) {
                relaunched = true;
                EXPECT_FLOAT_EQ(std::fabs(v.x), 1.0f);
                // The frame's later steps have pulled at it already.
                EXPECT_NEAR(v.y, 16.5f, 0.5f);
                (v.x < 0 ? lefts : rights) += 1;
            }
        }
        ASSERT_TRUE(relaunched) << "round " << round;
        float top = -1e9f;
        for (int i = 0; i < 150; ++i) {
            toy.Step(1);
            top = std::max(top, BallBody().Position().y);
        }
        EXPECT_GT(top, Table::kTopY - 1.0f);
    }
    EXPECT_GT(lefts, 0);
    EXPECT_GT(rights, 0);
}

// Exactly 16.5 up and 1 sideways at the moment of the drain.
TEST_F(PinballTest, TheRelaunchSetsItsSpeedExactly) {
    Load();
    PlaceBall({0.7f, -7.5f}, {3, -5});
    Ball().Relaunch();
    EXPECT_FLOAT_EQ(BallBody().Position().x, 0.0f);
    EXPECT_FLOAT_EQ(BallBody().Position().y, -7.5f);
    EXPECT_FLOAT_EQ(std::fabs(BallBody().Velocity().x), 1.0f);
    EXPECT_FLOAT_EQ(BallBody().Velocity().y, 16.5f);
}

// A star scores its 100, sparkles and shakes the camera; the next appears a second later, and
// the collected one goes back to the pool half a second after the hit.
TEST_F(PinballTest, AStarScoresAHundredAndTheNextAppearsASecondLater) {
    Load();
    StarGenerator2d& stars = *StarGenerator2d::Instance.Get();
    PlaceBall({0, 2.0f});
    BallBody().SetIsKinematic(true);
    toy.StepSeconds(1.05f);
    ASSERT_EQ(stars.starInGameList.size(), 1u);
    Star2d* star = stars.starInGameList.front().Get();
    EXPECT_EQ(stars.starFreeList.size(), 4u);
    const int before = Logic().ScoreNumber();
    BallBody().SetIsKinematic(false);
    PlaceBall({star->GetTransform().Position().x, star->GetTransform().Position().y});
    toy.Step(2);
    ASSERT_TRUE(star->isCollected);
    const double hitAt = tb::Time::timeAsDouble();
    EXPECT_EQ(Logic().ScoreNumber(), before + 100);
    EXPECT_EQ(Logic()._scoreUI->GetText(), std::to_string(before + 100));
    EXPECT_EQ(Played("sparkle"), 1u);
    EXPECT_TRUE(GameCamera::Instance.Get()->isShaking);
    // Hold the ball out of the way.
    BallBody().SetIsKinematic(true);
    PlaceBall({0, 2.0f});
    while (tb::Time::timeAsDouble() < hitAt + 0.95) toy.Step(1);
    EXPECT_EQ(stars.starInGameList.size(), 0u) << "recycled at 0.5 s, nothing new yet";
    EXPECT_EQ(star->GetTransform().Position(), StarGenerator2d::kParked);
    while (tb::Time::timeAsDouble() < hitAt + 1.02) toy.Step(1);
    ASSERT_EQ(stars.starInGameList.size(), 1u);
    EXPECT_FALSE(stars.starInGameList.front()->isCollected);
    EXPECT_EQ(stars.starFreeList.size() + stars.starInGameList.size(), 5u);
}

// A bumper bongs, scores its points and kicks the ball off along the push away from itself,
// harder than the rubber alone would return it.
TEST_F(PinballTest, ABumperScoresAndThrowsTheBallAwayFromItself) {
    Load();
    const Table::BumperSpec spec = Table::Bumpers()[0];
    const int before = Logic().ScoreNumber();
    const Vector2 from = spec.at + Vector2(-1.2f, 0.5f);
    PlaceBall(from, (spec.at - from).Normalized() * 4.0f);
    bool hit = false;
    for (int i = 0; i < 60 && !hit; ++i) {
        toy.Step(1);
        hit = Logic().ScoreNumber() != before;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(Logic().ScoreNumber(), before + spec.score);
    EXPECT_EQ(Played("bong"), 1u);
    // The rubber bounces it in the next step and the kick follows in the one after.
    toy.StepSeconds(0.06f);
    const Vector2 away = (BallBody().Position() - spec.at).Normalized();
    const Vector2 v = BallBody().Velocity();
    EXPECT_GT(Vector2::Dot(v, away), 0.8f * v.Magnitude()) << "pushed off along the normal";
    // It came in at 4: the rubber alone would send it back at 3.
    EXPECT_GT(v.Magnitude(), 6.5f) << "kicked, not just bounced";
}

// The camera shakes by the table's formula for half a second after a star and then stands
// exactly where it was made; a second star during a shake starts it over.
TEST_F(PinballTest, TheShakeFollowsItsCurveForHalfASecondThenStandsStill) {
    Load();
    GameCamera& camera = *GameCamera::Instance.Get();
    const Vector3 home = camera.initialPosition;
    camera.Shake(0.5f, 1, 1, {0.2f, 1});
    float t = 0, widest = 0;
    int frames = 0;
    for (; frames < 40; ++frames) {
        toy.Step(1);
        t += 1.0f / 60.0f;
        const Vector3 at = camera.GetTransform().Position();
        if (t > 0.5f) break;
        const Vector3 expected = home + GameCamera::OffsetAt(t, 0.5f, 1, 1, {0.2f, 1});
        ASSERT_NEAR(at.x, expected.x, 1e-4f) << "frame " << frames;
        ASSERT_NEAR(at.y, expected.y, 1e-4f) << "frame " << frames;
        EXPECT_FLOAT_EQ(at.z, home.z);
        widest = std::max(widest, std::fabs(at.y - home.y));
    }
    EXPECT_EQ(frames, 29) << "30 frames make half a second";
    EXPECT_GT(widest, 0.3f) << "a shake one can see";
    EXPECT_FALSE(camera.isShaking);
    EXPECT_EQ(camera.GetTransform().Position(), home);
    toy.StepSeconds(0.5f);
    EXPECT_EQ(camera.GetTransform().Position(), home);

    camera.Shake(0.5f, 1, 1, {0.2f, 1});
    toy.StepSeconds(0.3f);
    camera.Shake(0.5f, 1, 1, {0.2f, 1});
    toy.Step(1);
    EXPECT_FLOAT_EQ(camera.shakeTimer, 1.0f / 60.0f);
    toy.StepSeconds(0.45f);
    EXPECT_TRUE(camera.isShaking) << "the second shake runs its own half second";
    toy.StepSeconds(0.1f);
    EXPECT_EQ(camera.GetTransform().Position(), home);
}

// With the sound switched off the flippers, bumpers and stars play nothing.
TEST_F(PinballTest, WithTheSoundOffNothingPlays) {
    Load();
    toy.Settings()->SetIsSoundOn(false);
    toy.ClearRecords();
    Press({0, 1}, {100, 440});
    toy.StepSeconds(0.3f);
    Lift({0, 1}, {100, 440});
    const Table::BumperSpec spec = Table::Bumpers()[3];
    PlaceBall(spec.at + Vector2(1.2f, 0.3f), {-6, -1});
    toy.StepSeconds(1.5f);
    Star2d* star = StarGenerator2d::Instance.Get()->starInGameList.front().Get();
    PlaceBall({star->GetTransform().Position().x, star->GetTransform().Position().y});
    toy.Step(2);
    ASSERT_TRUE(star->isCollected);
    EXPECT_GT(Logic().ScoreNumber(), 100) << "the bumper and the star were hit";
    EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::Play), 0u);
    EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot), 0u);
}

// The light strips chase: one lamp lit at a time, stepping from the last to the first every
// 0.2 s and round again.
TEST_F(PinballTest, TheStripsLightOneLampAtATimeFromTheLastToTheFirst) {
    Load();
    auto* strip =
        tb::FindObject("Game_49/Table/Lamps/StripLeft")->GetComponent<GameAdd_PinBall::LineScript>();
    const int n = static_cast<int>(strip->materials.size());
    ASSERT_EQ(n, static_cast<int>(Table::LampsLeft().size()));
    std::vector<int> seen;
    for (int step = 0; step < n + 2; ++step) {
        seen.push_back(strip->Lit());
        int lit = 0;
        for (const auto& m : strip->materials) lit += m->GetColor("_EmissionColor").r > 0.5f ? 1 : 0;
        EXPECT_EQ(lit, 1);
        toy.StepSeconds(0.2f);
    }
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], (n - 1 - static_cast<int>(i) % n + n) % n) << i;
}

// A strip whose renderer has no materials says so once and stays dark; missing templates and
// spawn points are logged and the table still plays.
TEST_F(PinballTest, BrokenSceneDataIsLoggedAndTheTableStillPlays) {
    tb::ScopedLogCapture log;
    Load({.ballTemplate = false, .starTemplate = false, .spawnPoints = false, .lamps = false});
    Press({0}, {100});
    toy.StepSeconds(2.0f);
    EXPECT_NEAR(Raised(true), Table::LeftFlipper().strokeDegrees, 0.6f);
    EXPECT_GE(log.Count(tb::LogLevel::Error, "no ball template"), 1u);
    EXPECT_EQ(log.Count(tb::LogLevel::Error, "no star template"), 1u);
    EXPECT_EQ(log.Count(tb::LogLevel::Warning, "no materials"), 3u);
    auto* strip = tb::FindObject("Game_49/Table/Lamps/StripTop")->GetComponent<GameAdd_PinBall::LineScript>();
    EXPECT_EQ(strip->Lit(), -1);
}

TEST_F(PinballTest, NoSpawnPointsPutsTheBallAndTheStarsAtTheirGenerators) {
    tb::ScopedLogCapture log;
    Load({.spawnPoints = false});
    toy.StepSeconds(1.2f);
    EXPECT_EQ(log.Count(tb::LogLevel::Error, "no spawn points"), 2u);
    EXPECT_TRUE(Ball().isAlive);
    EXPECT_EQ(StarGenerator2d::Instance.Get()->starInGameList.size(), 1u);
}

// What a long game under a seeded random player must never do: lose the ball off the table, let
// it lie still anywhere but in a raised flipper's crook, or grow the star lists.
class TableWatch : public tb::Component {
public:
    float restFor = 0, longestRest = 0;
    int outside = 0;
    size_t mostStars = 0;
    Vector2 restAt;

    static bool OnRaisedFlipper(Vector2 ball) {
        GameLogic2d* logic = GameLogic2d::Instance.Get();
        for (const bool left : {true, false}) {
            const bool held = left ? logic->isLeftScreenPressed : logic->isRightScreenPressed;
            const Table::FlipperSpec spec = left ? Table::LeftFlipper() : Table::RightFlipper();
            const tb::Transform& bar = (left ? logic->flipperLeft : logic->flipperRight)->GetTransform();
            const Vector3 tip = bar.TransformPoint({left ? spec.length : -spec.length, 0, 0});
            const Vector2 a = spec.pivot, b(tip.x, tip.y);
            const float t = std::clamp(Vector2::Dot(ball - a, b - a) / (b - a).SqrMagnitude(), 0.0f, 1.0f);
            if (held && (ball - (a + (b - a) * t)).Magnitude() < 0.6f) return true;
        }
        return false;
    }

    void LateUpdate() override {
        Ball2d* ball = BallGenerator2d::Instance.Get()->ballInGameList.front().Get();
        const tb::Rigidbody2D& body = *ball->rb.Get();
        const Vector2 at = body.Position();
        if (!Table::Inside(Table::InnerOutline(), at)) ++outside;
        if (body.Velocity().Magnitude() < 0.1f && !OnRaisedFlipper(at)) {
            restFor += tb::Time::deltaTime();
            if (restFor > longestRest) restAt = at;
            longestRest = std::max(longestRest, restFor);
        } else {
            restFor = 0;
        }
        const StarGenerator2d& g = *StarGenerator2d::Instance.Get();
        mostStars =
            std::max({mostStars, g.starFreeList.size() + g.starInGameList.size(), g.starInGameList.size()});
    }
};

// Two minutes by default; ten with the soak's long switch (TAMBLO_SOAK_LONG) set. (Thirty seeds
// of ten minutes each passed when the table was laid out.)
TEST_F(PinballTest, ALongGameKeepsTheBallInPlayAndTheStarsFew) {
    Load();
    auto* watch = tb::SceneObject::Create("Watch")->AddComponent<TableWatch>();
    const float seconds = std::getenv("TAMBLO_SOAK_LONG") ? 600.0f : 120.0f;
    toykit::ToyPlayer player(toy, 49);
    while (tb::Time::time() < seconds && !toy.Stopped()) kManifest.play(player);
    EXPECT_FALSE(toy.Stopped()) << toy.StopReason();
    EXPECT_EQ(watch->outside, 0);
    EXPECT_LT(watch->longestRest, 3.0f) << "resting at " << watch->restAt.x << ", " << watch->restAt.y;
    EXPECT_LE(watch->mostStars, 5u);
    EXPECT_GT(Logic().ScoreNumber(), 0);
    EXPECT_GT(player.tally["flips"], 20);
}

}  // namespace
}  // namespace Game_49
