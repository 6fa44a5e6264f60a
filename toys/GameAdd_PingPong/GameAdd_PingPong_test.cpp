#include "toys/GameAdd_PingPong/GameAdd_PingPong.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "toys/GameAdd_PingPong/GameAdd_PingPongAI.h"
#include "toys/GameAdd_PingPong/GameAdd_PingPongBall.h"
#include "toys/GameAdd_PingPong/Manifest.h"
#include "toys/GameAdd_PingPong/Scene.h"
#include "toys/GameAdd_PingPong/TableLayout.h"
#include "toys/GameAdd_PingPong/Tour.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_PingPong {
namespace {

using Dir = GameAdd_PingPongBall::MoveDirection;
using Phase = GameAdd_PingPongBall::Phase;
using tb::Vector2;
using tb::Vector3;
namespace L = TableLayout;

class PingPongTest : public testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(TableOptions options = {}) {
        toy.Load("GameAdd_PingPong", [options](tb::Scene&) { BuildTable(options); });
    }
    static GameAdd_PingPongBall& Ball() { return *tb::FindObjectOfType<GameAdd_PingPongBall>(); }
    static tb::Rigidbody& Body() { return *Ball()._rigid.Get(); }
    static GameAdd_PingPong& Player() { return *GameAdd_PingPong::Instance(); }
    static GameAdd_PingPongAI& Computer() { return *tb::FindObjectOfType<GameAdd_PingPongAI>(); }
    static int Points() { return Ball()._scorePlayer + Ball()._scoreAI; }
    static size_t Played(std::string_view clip) {
        return tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot, clip);
    }
    // The screen point whose paddle target lies over `want` (x and z; the height is the paddle's).
    Vector2 ScreenOver(Vector3 want) {
        Vector2 s = toy.ScreenPointOf(want);
        for (int i = 0; i < 8; ++i) {
            const Vector3 t = Player().TargetFor(s);
            s += toy.ScreenPointOf(want) - toy.ScreenPointOf(Vector3(t.x, want.y, t.z));
        }
        return s;
    }
    // The ball put in play from `at` with `velocity`, heading to `dir`, with nothing touched yet.
    static void Throw(Vector3 at, Vector3 velocity, Dir dir, bool touched = false) {
        Ball().moveDirection = dir;
        Ball().isCol = touched;
        Body().SetIsKinematic(false);
        Body().SetPosition(at);
        Body().SetVelocity(velocity);
    }
    // Frames until a point is told; false when none came within `seconds`.
    bool UntilPoint(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (Ball().CurrentPhase() == Phase::Point) return true;
            toy.Step();
        }
        return Ball().CurrentPhase() == Phase::Point;
    }
    // A finger puts the paddle on the hanging ball, then takes it off to the side and lifts.
    void Serve() {
        ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Began, ScreenOver(L::kServe)));
        toy.Step(2);
        ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Moved, ScreenOver(L::kServe + Vector3(-4.0f, 0, 0))));
        toy.StepSeconds(0.3f);
        ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Ended, ScreenOver(L::kServe + Vector3(-4.0f, 0, 0))));
    }
    // Paddles held out of the ball's way, so only the table, the net and the floor take it.
    static void PaddlesAside() {
        Computer().SetEnabled(false);
        Computer().GetTransform().SetPosition({30, 2, 10.5f});
        Player().GetTransform().SetPosition({-30, 2, -10.5f});
    }
};

// Who scores when the ball comes down in a zone: in the far (computer's) zone the computer scores
// only for a shot of the player's that touched nothing on its way, in the near zone the player
// only for the computer's shot that touched nothing; everything else goes the other way.
TEST_F(PingPongTest, AScoringZoneGivesThePointByWhoHitLastAndWhetherItTouchedAnything) {
    struct Case {
        bool farZone;
        bool touched;
        Dir dir;
        bool playerScores;
    };
    const Case cases[] = {
        {true, false, Dir::AI, false},       {true, true, Dir::AI, true},
        {true, false, Dir::Player, true},    {true, true, Dir::Player, true},
        {true, false, Dir::Default, true},   {true, true, Dir::Default, true},
        {false, false, Dir::Player, true},   {false, true, Dir::Player, false},
        {false, false, Dir::AI, false},      {false, true, Dir::AI, false},
        {false, false, Dir::Default, false}, {false, true, Dir::Default, false},
    };
    Load();
    PaddlesAside();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.farZone ? "far" : "near") << " zone, touched " << c.touched
                                        << ", heading " << static_cast<int>(c.dir));
        Ball().OnReset();
        const int player = Ball()._scorePlayer, ai = Ball()._scoreAI;
        // Off the table's side, falling onto the floor under one half.
        Throw({8.0f, 1.0f, c.farZone ? 5.0f : -5.0f}, {0, -3, 0}, c.dir, c.touched);
        ASSERT_TRUE(UntilPoint(2.0f));
        EXPECT_EQ(Ball()._scorePlayer - player, c.playerScores ? 1 : 0);
        EXPECT_EQ(Ball()._scoreAI - ai, c.playerScores ? 0 : 1);
    }
}

// A hit starts the count of touches afresh, in every rally: after a rally whose ball bounced, a
// shot that flies straight out still loses the point for the one who hit it.
TEST_F(PingPongTest, AShotStraightOutLosesThePointForItsHitterInEveryRally) {
    Load();
    Computer().SetEnabled(false);
    Computer().GetTransform().SetPosition({30, 2, 10.5f});
    // First rally: served, lands on the far half, nobody returns it: the player's point.
    Serve();
    EXPECT_EQ(Ball().moveDirection, Dir::AI);
    ASSERT_TRUE(UntilPoint(4.0f));
    EXPECT_TRUE(Ball().isCol);
    EXPECT_EQ(Ball()._scorePlayer, 1);
    toy.StepSeconds(GameAdd_PingPongBall::kResetDelay + 0.1f);
    ASSERT_EQ(Ball().CurrentPhase(), Phase::Serve);
    // Second rally: the serve hit so hard it clears the far end: the computer's point.
    Player().Force = 30.0f;
    Player().UpForce = 10.0f;
    Serve();
    ASSERT_TRUE(UntilPoint(4.0f));
    EXPECT_GT(Body().Position().z, L::kHalfLength);
    EXPECT_EQ(Ball()._scorePlayer, 1);
    EXPECT_EQ(Ball()._scoreAI, 1);
    // Within a rally too: a ball that bounced on the far half, returned by the computer so hard
    // it clears the near end, is the player's point.
    toy.StepSeconds(GameAdd_PingPongBall::kResetDelay + 0.1f);
    Computer().SetEnabled(true);
    Computer().GetTransform().SetPosition(L::kAiStart);
    Throw({L::kAiStart.x, L::kAiStart.y, 7.0f}, {0, 0, 12}, Dir::AI, true);
    ASSERT_TRUE(UntilPoint(4.0f));
    EXPECT_EQ(Ball().moveDirection, Dir::Player);
    EXPECT_LT(Body().Position().z, -L::kHalfLength);
    EXPECT_EQ(Ball()._scorePlayer, 2);
    EXPECT_EQ(Ball()._scoreAI, 1);
}

// The toy plays at its own gravity and time scale and gives the ones it found back when it is
// left, whatever time scale it played at.
TEST_F(PingPongTest, LeavingGivesBackTheTimeScaleAndTheGravity) {
    for (const float scale : {1.0f, 0.6f}) {
        SCOPED_TRACE(scale);
        tb::Physics::SetGravity({0, -9.81f, 0});
        Load({.timeScale = scale});
        EXPECT_FLOAT_EQ(tb::Time::timeScale(), scale);
        EXPECT_LT((tb::Physics::Gravity() - L::kGravity).Magnitude(), 1e-5f);
        toy.Load("Empty", [](tb::Scene&) {});
        EXPECT_FLOAT_EQ(tb::Time::timeScale(), 1.0f);
        EXPECT_LT((tb::Physics::Gravity() - Vector3(0, -9.81f, 0)).Magnitude(), 1e-5f);
    }
}

// The serve hangs in the air until the player's paddle comes to it, then flies to the far half.
TEST_F(PingPongTest, TheServeHangsUntilThePlayersPaddleTouchesIt) {
    Load();
    toy.StepSeconds(3.0f);
    EXPECT_EQ(Ball().CurrentPhase(), Phase::Serve);
    EXPECT_TRUE(Body().IsKinematic());
    EXPECT_LT((Body().Position() - L::kServe).Magnitude(), 1e-4f);
    // A press beside it moves the paddle but misses the ball.
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Began, ScreenOver(L::kServe + Vector3(3.5f, 0, 0))));
    toy.StepSeconds(0.5f);
    EXPECT_EQ(Ball().CurrentPhase(), Phase::Serve);
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Moved, ScreenOver(L::kServe)));
    for (int i = 0; i < 30 && Ball().CurrentPhase() == Phase::Serve; ++i) toy.Step();
    EXPECT_EQ(Ball().CurrentPhase(), Phase::Play);
    EXPECT_EQ(Ball().moveDirection, Dir::AI);
    EXPECT_FALSE(Body().IsKinematic());
    EXPECT_GT(Body().Velocity().z, 10.0f);
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Ended, ScreenOver(L::kServe)));
    EXPECT_EQ(Played("pingpong.paddle"), 1u);
    // It crosses the net in under a second and comes down on the far half.
    float crossed = -1, landed = -1;
    for (int i = 0; i < 120 && landed < 0; ++i) {
        toy.Step();
        const Vector3 p = Body().Position();
        if (crossed < 0 && p.z > 0) crossed = tb::Time::time();
        if (Ball().isCol && landed < 0) landed = p.z;
    }
    EXPECT_GT(crossed, 0.0f);
    EXPECT_GT(landed, 0.0f);
    EXPECT_LT(landed, L::kHalfLength);
}

// Between a point and the next serve nobody plays the ball: the computer's paddle touching it
// there neither shoots it nor scores again, and the serve after it hangs as every serve does.
TEST_F(PingPongTest, APaddleTouchingTheBallAfterAPointChangesNothingAndTheNextServeHangs) {
    Load();
    PaddlesAside();
    Throw({8.0f, 1.0f, 5.0f}, {0, -3, 0}, Dir::AI, true);
    ASSERT_TRUE(UntilPoint(2.0f));
    ASSERT_EQ(Points(), 1);
    // The computer's paddle comes down over the waiting ball.
    Computer().GetTransform().SetPosition(Body().Position());
    toy.Step(3);
    EXPECT_TRUE(Body().IsKinematic());
    EXPECT_LT(Body().Velocity().Magnitude(), 1e-4f);
    toy.StepSeconds(GameAdd_PingPongBall::kResetDelay);
    EXPECT_EQ(Ball().CurrentPhase(), Phase::Serve);
    toy.StepSeconds(3.0f);
    EXPECT_EQ(Points(), 1);
    EXPECT_TRUE(Body().IsKinematic());
    EXPECT_LT((Body().Position() - L::kServe).Magnitude(), 1e-4f);
}

// The paddles' triggers are deep enough that the fastest ball cannot step over one, and the table
// takes the hardest smash without letting it through.
TEST_F(PingPongTest, TheFastestBallNeverPassesAPaddleOrTheTable) {
    Load();
    Computer().SetEnabled(false);
    for (const float speed : {15.0f, 25.0f, 40.0f}) {
        SCOPED_TRACE(speed);
        // Straight at the computer's paddle along the table, and back at the player's.
        Ball().OnReset();
        Throw({0, 2.0f, 5.0f}, {0, 0, speed}, Dir::AI);
        Body().SetUseGravity(false);
        toy.StepSeconds(0.5f);
        EXPECT_EQ(Ball().moveDirection, Dir::Player);
        Ball().OnReset();
        Player().GetTransform().SetPosition({0, 2.0f, -10.0f});
        Throw({0, 2.0f, -5.0f}, {0, 0, -speed}, Dir::Player);
        toy.StepSeconds(0.5f);
        EXPECT_EQ(Ball().moveDirection, Dir::AI);
        Body().SetUseGravity(true);
        // Down onto the table from high up: it bounces off the top.
        Ball().OnReset();
        Throw({2.0f, 6.0f, 4.0f}, {0, -speed, 0}, Dir::AI);
        float lowest = 10.0f;
        for (int i = 0; i < 30; ++i) {
            toy.Step();
            lowest = std::min(lowest, Body().Position().y);
        }
        EXPECT_GT(lowest, L::kBallRadius - 0.05f);
        EXPECT_TRUE(Ball().isCol);
    }
}

// Shots to every part of the far half, from every part of the near end and low into the net,
// returned by the computer and left by the player: each rally ends with a point within ten
// seconds, and the ball never comes to rest in play.
TEST_F(PingPongTest, EveryRallyEndsInAZoneWithinTenSeconds) {
    Load();
    tb::ScopedLogCapture logs;
    int rallies = 0;
    for (const float paddleX : {-4.0f, -1.5f, 0.0f, 2.0f, 4.5f}) {
        for (const float up : {8.5f, 5.0f, 2.5f}) {
            for (int shot = 0; shot < 4; ++shot) {
                SCOPED_TRACE(testing::Message()
                             << "paddle at " << paddleX << ", up " << up << ", shot " << shot);
                Ball().OnReset();
                Player().UpForce = up;
                Player().GetTransform().SetPosition({paddleX, 1.8f, -9.5f});
                Body().SetPosition({paddleX, 1.8f, -9.5f});
                Player().OnAddVelocity(&Body());
                Ball().moveDirection = Dir::AI;
                Player().GetTransform().SetPosition({-30, 2, -10.5f});
                EXPECT_TRUE(UntilPoint(10.0f));
                ++rallies;
            }
        }
    }
    EXPECT_EQ(rallies, 60);
    EXPECT_FALSE(logs.Contains("came to rest"));
}

// A ball that somehow comes to rest in play is served again after three seconds, with no point,
// and the engine never puts it to sleep meanwhile.
TEST_F(PingPongTest, ABallRestingInPlayIsServedAgainWithoutAPoint) {
    Load();
    PaddlesAside();
    tb::ScopedLogCapture logs;
    Throw({1.0f, L::kBallRadius, 4.0f}, {}, Dir::AI, true);
    toy.StepSeconds(2.5f);
    EXPECT_FALSE(Body().IsSleeping());
    EXPECT_EQ(Ball().CurrentPhase(), Phase::Play);
    toy.StepSeconds(0.7f);
    EXPECT_EQ(Ball().CurrentPhase(), Phase::Serve);
    EXPECT_TRUE(Body().IsKinematic());
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(logs.Contains("came to rest"));
}

// The score line as it is written and coloured: the player's points white, the rest the label's.
TEST_F(PingPongTest, TheScoreLineShowsThePlayersPointsInWhite) {
    Load();
    PaddlesAside();
    const tb::Text& label = *Ball()._txtScore.Get();
    EXPECT_EQ(label.GetText(), "<color=white>0</color> : 0");
    for (const bool far : {true, true, false}) {
        Ball().OnReset();
        Throw({8.0f, 1.0f, far ? 5.0f : -5.0f}, {0, -3, 0}, Dir::AI, true);
        ASSERT_TRUE(UntilPoint(2.0f));
    }
    EXPECT_EQ(label.GetText(), "<color=white>2</color> : 1");
    const tb::RichText shown = tb::ParseRichText(U"<color=white>12</color> : 3");
    EXPECT_EQ(shown.text, U"12 : 3");
    EXPECT_TRUE(shown.IsTagged(0) && shown.IsTagged(1));
    EXPECT_EQ(shown.colors[0], tb::Color::white().ToRGBA8());
    EXPECT_FALSE(shown.IsTagged(2) || shown.IsTagged(5));
}

// Sounds only with the sound on, the tap on a point only with the vibration on.
TEST_F(PingPongTest, SoundsAndTheTapFollowTheirSwitches) {
    struct Case {
        bool sound, vibration;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", vibration " << c.vibration);
        Load();
        Computer().SetEnabled(false);
        Computer().GetTransform().SetPosition({30, 2, 10.5f});
        toy.Settings()->SetIsSoundOn(c.sound);
        toy.Settings()->SetIsVibration(c.vibration);
        toy.ClearRecords();
        Serve();
        ASSERT_TRUE(UntilPoint(4.0f));
        EXPECT_EQ(toy.HapticTapCount(), c.vibration ? 1u : 0u);
        if (c.sound) {
            EXPECT_EQ(Played("pingpong.paddle"), 1u);
            EXPECT_GE(Played("pingpong.table"), 1u);
            EXPECT_EQ(Played("pingpong.win"), 1u);
        } else {
            EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot), 0u);
            EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::Play), 0u);
        }
    }
}

// The paddle follows the finger over the near end and stops at the screen's edge when the finger
// goes past it; a press that begins on a control does not move it.
TEST_F(PingPongTest, ThePaddleStaysAtTheEdgeAndIgnoresAPressBegunOnAControl) {
    Load();
    const Vector2 size = toy.ScreenSize();
    const Vector3 atRight = Player().TargetFor({size.x, 150});
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Began, {size.x - 60, 150}));
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Moved, {size.x + 300, 150}));
    toy.StepSeconds(0.5f);
    EXPECT_NEAR(Player().GetTransform().Position().x, atRight.x, 0.01f);
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Moved, {-400, -100}));
    toy.StepSeconds(0.5f);
    const Vector3 corner = Player().TargetFor({0, 0});
    EXPECT_LT((Player().GetTransform().Position() - corner).Magnitude(), 0.01f);
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Ended, {-400, -100}));

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("Overlay", 10);
    toykit::ToyUi::Rect("Panel", &canvas->GetTransform(), {0, 0}, {0, 0}, {150, 150}, {300, 300})
        ->Owner()
        .AddComponent<tb::Image>();
    toy.Step();
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Began, {100, 100}));
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Moved, {400, 500}));
    toy.StepSeconds(0.3f);
    EXPECT_LT((Player().GetTransform().Position() - corner).Magnitude(), 0.01f);
    ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Ended, {400, 500}));
}

// The tour's block as the driver plays it: the paddle is dragged onto the serve and the ball flies.
TEST_F(PingPongTest, TheTourServesTheBall) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_GE(Played("pingpong.paddle"), 1u);
    EXPECT_NE(Ball().CurrentPhase(), Phase::Serve);
}

// Without return targets the computer logs it once and sends the ball straight back down the
// table; the game goes on.
TEST_F(PingPongTest, WithoutReturnTargetsTheComputerSendsTheBallStraightBack) {
    tb::ScopedLogCapture logs;
    Load({.aiTargets = false});
    Player().GetTransform().SetPosition({-30, 2, -10.5f});
    Throw({1.0f, 2.0f, 7.0f}, {0, 0, 12}, Dir::AI);
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(logs.Contains("no return targets"));
    EXPECT_EQ(Ball().moveDirection, Dir::Player);
    EXPECT_LT(Body().Velocity().z, -10.0f);
    EXPECT_TRUE(UntilPoint(5.0f));
}

// Watches the ball through a long game: where it goes, how long it lies still in play.
class BallWatch : public tb::Component {
public:
    int outside = 0;
    float stillFor = 0, longestRest = 0;
    void FixedUpdate() override {
        const GameAdd_PingPongBall* ball = tb::FindObjectOfType<GameAdd_PingPongBall>();
        if (!ball) return;
        const Vector3 p = ball->GetTransform().Position();
        // The room: the floor under the table, far enough round it for any shot.
        if (p.y < L::kFloorY - 0.5f || std::fabs(p.x) > 80.0f || std::fabs(p.z) > 80.0f) ++outside;
        const bool still = ball->CurrentPhase() == Phase::Play && ball->_rigid->Velocity().Magnitude() < 0.5f;
        stillFor = still ? stillFor + tb::Time::fixedDeltaTime() : 0.0f;
        longestRest = std::max(longestRest, stillFor);
    }
};

// Two minutes of the seeded scripted player (ten with the soak's long switch): the ball stays in
// the room, never lies still in play, and the game goes on scoring.
TEST_F(PingPongTest, ALongGameKeepsTheBallInPlay) {
    Load();
    tb::ScopedLogCapture logs;
    auto* watch = tb::SceneObject::Create("Watch")->AddComponent<BallWatch>();
    const float seconds = std::getenv("TAMBLO_SOAK_LONG") ? 600.0f : 120.0f;
    toykit::ToyPlayer player(toy, 84);
    while (tb::Time::time() < seconds && !toy.Stopped()) kManifest.play(player);
    EXPECT_FALSE(toy.Stopped()) << toy.StopReason();
    EXPECT_EQ(watch->outside, 0);
    EXPECT_LT(watch->longestRest, 1.0f);
    EXPECT_FALSE(logs.Contains("came to rest"));
    EXPECT_GT(Points(), 10);
    EXPECT_GT(player.tally["hits"], 10);
}

}  // namespace
}  // namespace GameAdd_PingPong
