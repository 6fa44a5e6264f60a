/*
 * Checks when tweens move: which frame they start in, and how delays, loops, time scale and the
 * playback controls change their clock. Expected values follow from counting frames of a 60th of a
 * second, so a half-second loop is 30 frames. A tween is updated in a phase that comes after the
 * components' updates, so one made before that phase moves in the same frame and one made during
 * it waits for the next.
 */
#include "platform/tween/tests/TweenTestSupport.h"

namespace tb::testing {
namespace {

using TimingTest = TweenTest;

TEST_F(TimingTest, TheSystemIsInstalledByTheFirstTweenAndOnlyOnce) {
    // Has to come before the first tween, which installs the system as a side effect.
    EXPECT_EQ(TweenSystem::Find(), nullptr);
    float v = 0;
    Linear(v, 0, 1, 1);
    TweenSystem* system = TweenSystem::Find();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(&TweenSystem::Install(engine), system);
    EXPECT_EQ(engine.GetSubsystem<TweenSystem>(), system);
}

TEST_F(TimingTest, ATweenMadeBeforeThePhaseMovesByThatFramesDelta) {
    float before = 0, inUpdate = 0;
    Linear(before, 0, 1, 1);
    SceneObject* obj = SceneObject::Create("hook");
    auto* hook = obj->AddComponent<UpdateHook>();
    hook->onUpdate = [&] {
        // Made in a component's update, which comes before the tween phase, so it gets the full
        // delta of this frame and keeps level with the tween made outside.
        Linear(inUpdate, 0, 1, 1);
        hook->onUpdate = nullptr;
    };
    engine.Frame();
    EXPECT_FLOAT_EQ(before, Dt());
    EXPECT_FLOAT_EQ(inUpdate, Dt());
    engine.Frame();
    EXPECT_FLOAT_EQ(before, 2 * Dt());
    EXPECT_FLOAT_EQ(inUpdate, 2 * Dt());
}

TEST_F(TimingTest, ATweenMadeDuringThePhaseStartsNextFrame) {
    float late = -1;
    int calls = 0;
    // The zero-length tween completes inside the phase, which puts the creation of late in the
    // middle of it.
    Tweens::Value(0, 1, 0, [](float) {}).OnComplete([&] {
        Linear(late, 0, 1, 1, &calls).OnStart(Note("start"));
    });
    engine.Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(events.empty());
    engine.Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(late, Dt());
    EXPECT_EQ(Take(), (Log{"start"}));
}

TEST_F(TimingTest, ZeroDurationAppliesTheEndAtTheNextUpdateAndCompletesThen) {
    float v = 0;
    auto h = Linear(v, 0, 5, 0).OnComplete(Note("complete"));
    // Making the tween writes nothing, even with no time to play; the end value waits for the
    // frame.
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(h.IsActive());
    engine.Frame();
    EXPECT_EQ(v, 5);
    EXPECT_EQ(Take(), (Log{"complete"}));
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TimingTest, TheStartValueIsReadWhenTheDelayEnds) {
    SceneObject* obj = SceneObject::Create("o");
    Transform& t = obj->GetTransform();
    Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(NoteFrame("start"));
    Frames(10);
    EXPECT_EQ(t.LocalPosition().x, 0);  // nothing happens during the delay
    // Changed at frame 10 of the 30-frame delay. A start read at creation would still be 0.
    t.SetLocalPosition({5, 0, 0});
    Frames(20);
    EXPECT_EQ(Take(), (Log{"start@30"}));
    engine.Frame();
    // Started from 5, so one frame later it is a 60th of the way from 5 to 10.
    EXPECT_NEAR(t.LocalPosition().x, 5 + 5 * Dt(), 1e-4f);
    Frames(60);
    EXPECT_EQ(t.LocalPosition().x, 10);
}

TEST_F(TimingTest, LoopsCarryTimeOverAndEndOnTheRightFrame) {
    float v = 0;
    Linear(v, 0, 1, 0.25f).SetLoops(4).OnStepComplete(NoteFrame("step")).OnComplete(NoteFrame("done"));
    Frames(70);
    // Steps fall on exact multiples of 15 frames, with no time lost between loops. The ten frames
    // after the end add nothing.
    EXPECT_EQ(Take(), (Log{"step@15", "step@30", "step@45", "step@60", "done@60"}));
    EXPECT_EQ(v, 1);
}

TEST_F(TimingTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float atMiddleOfSecondLoop;
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},  // an even number of yoyo loops ends where it started
        {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Incremental, 3, 15, 30},  // each loop adds the change again
    };
    for (const Case& c : cases) {
        float v = -1;
        auto h = Linear(v, 0, 10, 0.5f).SetLoops(c.loops, c.type);
        Frames(45);
        EXPECT_NEAR(v, c.atMiddleOfSecondLoop, 1e-3f) << static_cast<int>(c.type);
        // 45 frames are done, so this brings the total to 30 per loop: 15 more for two loops, 45
        // more for three.
        Frames(30 * (c.loops - 1) - 15);
        EXPECT_EQ(v, c.atEnd) << static_cast<int>(c.type);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TimingTest, YoyoPlaysTheEaseBackwards) {
    float v = 0;
    Tweens::Value(0, 1, 0.5f, [&](float x) { v = x; }).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InQuad);
    Frames(15);  // halfway through the first loop
    const float forward = v;
    Frames(30);  // the same point of the way back
    // Time runs backwards through the ease. Starting InQuad afresh for the way back would give 1 -
    // 0.25 = 0.75 here.
    EXPECT_NEAR(v, forward, 1e-4f);
    EXPECT_NEAR(forward, 0.25f, 1e-4f);
}

TEST_F(TimingTest, EndlessLoopsNeverCompleteUntilAskedAndThenEndTheirLoop) {
    float v = 0;
    auto h = Linear(v, 0, 1, 0.25f).SetLoops(-1).OnComplete(Note("done"));
    Frames(600);
    EXPECT_TRUE(events.empty());
    // 600 frames are 10 s, or 40 loops of 0.25 s.
    EXPECT_EQ(h.CompletedLoops(), 40);
    EXPECT_TRUE(std::isinf(h.Duration(true)));
    // Goes part of the way into the next loop, so the final 1 has to come from Complete.
    Frames(5);
    h.Complete();
    EXPECT_EQ(Take(), (Log{"done"}));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TimingTest, TimeScaleZeroFreezesScaledTweensOnly) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 0, 1, 1);
    Linear(unscaled, 0, 1, 1).SetUpdate(true);
    engine.Frame();
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(scaled, Dt());
    EXPECT_NEAR(unscaled, 31 * Dt(), 1e-5f);
    Time::SetTimeScale(2);
    engine.Frame();
    // One delta before the freeze, none during it and two from the doubled scale; the unscaled
    // tween counts 1 + 30 + 1 frames.
    EXPECT_NEAR(scaled, 3 * Dt(), 1e-5f);
    EXPECT_NEAR(unscaled, 32 * Dt(), 1e-5f);
}

TEST_F(TimingTest, ScaledTweensRunBeforeUnscaledOnesInTheOrderTheyWereMade) {
    // Made first, yet it runs last: the order of creation holds only among tweens on the same
    // clock.
    Tweens::Value(0, 1, 0, [](float) {}).SetUpdate(true).OnComplete(Note("unscaled"));
    Tweens::Value(0, 1, 0, [](float) {}).OnComplete(Note("scaled a"));
    Tweens::Value(0, 1, 0, [](float) {}).OnComplete(Note("scaled b"));
    engine.Frame();
    EXPECT_EQ(Take(), (Log{"scaled a", "scaled b", "unscaled"}));
}

TEST_F(TimingTest, CallbacksComeInOrder) {
    float v = 0;
    Linear(v, 0, 1, 1.0f / 60.0f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frames(3);
    // A loop lasts one frame, so frame 1 logs up to the first "step" and frame 2 the rest. The
    // third frame adds nothing.
    EXPECT_EQ(Take(), (Log{"start", "update", "step", "update", "step", "complete", "kill"}));
}

TEST_F(TimingTest, PausePlayGotoRewindAndRestart) {
    float v = 0;
    // Without this, reaching the end would kill the tween, and Rewind and Restart below would have
    // nothing to act on.
    auto h = Linear(v, 0, 10, 1).SetAutoKill(false).OnComplete(Note("complete"));
    Frames(30);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    Frames(10);
    EXPECT_NEAR(v, 5, 1e-3f);
    h.Play();
    engine.Frame();
    EXPECT_NEAR(v, 5 + 10 * Dt(), 1e-3f);

    // Writes the value at once, without a frame, and leaves the tween paused.
    h.Goto(0.25f);
    EXPECT_NEAR(v, 2.5f, 1e-4f);
    EXPECT_NEAR(h.Elapsed(), 0.25f, 1e-6f);
    EXPECT_FALSE(h.IsPlaying());

    h.Goto(1.0f);  // reaching the end completes it, but autoKill is off, so it stays
    EXPECT_EQ(v, 10);
    h.Complete();  // already complete: nothing runs twice
    EXPECT_EQ(Take(), (Log{"complete"}));
    EXPECT_TRUE(h.IsActive());

    h.Rewind();
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(h.IsPlaying());
    Frames(5);
    EXPECT_EQ(v, 0);

    h.Restart();
    Frames(60);
    EXPECT_EQ(v, 10);
    // Restart plays the whole tween again, so completing a second time is noted again.
    EXPECT_EQ(Take(), (Log{"complete"}));
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(h.Duration(), 1.0f);
}

TEST_F(TimingTest, BadDurationsAndDelaysBecomeZero) {
    ScopedLogCapture log;
    float v = 0;
    Linear(v, 0, 1, -2.0f);
    // NaN is handled like the negative duration. The delay becomes 0 as well, or this tween would
    // still be active after the single frame below.
    Linear(v, 0, 1, std::nanf("")).SetDelay(-1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "duration"), 2u);
    engine.Frame();
    EXPECT_EQ(v, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace tb::testing
