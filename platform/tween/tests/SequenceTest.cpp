/*
 * Builds sequences from small tweens, intervals and callbacks, and checks when each part runs.
 * Most tests log names, often with the frame number, so one comparison covers both time and order.
 * At 60 frames a second, 0.25 s is frame 15. Parts are placed before the first frame; after that
 * the sequence drives them, and its delay, loops, ease, completion and kill reach them through its
 * timeline.
 */
#include "platform/tween/tests/TweenTestSupport.h"

namespace tb::testing {
namespace {

class SequenceTest : public TweenTest {
protected:
    // A linear 0 -> 1 tween that notes when it starts and completes.
    TweenHandle Step(const std::string& name, float duration, float* value = nullptr) {
        // The setter keeps this pointer, so a caller's float must outlive the tween. Steps without
        // one write to the fixture's scratch, whose value means nothing when several share it.
        float* out = value ? value : &scratch;
        return Tweens::Value(0, 1, duration, [out](float v) { *out = v; })
            .SetEase(Ease::Linear)
            .OnStart(NoteFrame(name + ".start"))
            .OnComplete(NoteFrame(name + ".complete"));
    }
    float scratch = 0;
};

TEST_F(SequenceTest, PlacementDecidesWhenEachPartPlays) {
    auto seq = Tweens::NewSequence()
                   .Append(Step("a", 0.5f))
                   .Join(Step("b", 0.25f))           // with a, at 0
                   .Append(Step("c", 0.25f))         // after the longest so far, at 0.5
                   .Insert(0.25f, Step("d", 0.25f))  // at 0.25
                   .AppendInterval(0.25f)            // 0.75 .. 1.0 empty
                   .AppendCallback(NoteFrame("cb"))  // at 1.0
                   .InsertCallback(0, NoteFrame("cb0"))
                   .OnComplete(NoteFrame("seq.complete"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Frames(70);
    // At one frame, parts go by their place on the timeline, then by the order they were added. So
    // cb0, added last at 0, follows a and b, and c starts after d completes although c was
    // appended first, since d sits at 0.25 and c at 0.5.
    EXPECT_EQ(Take(), (Log{"a.start@1", "b.start@1", "cb0@1", "b.complete@15", "d.start@15", "a.complete@30",
                           "d.complete@30", "c.start@30", "c.complete@45", "cb@60", "seq.complete@60"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, PrependAndPrependIntervalPushEverythingLater) {
    // The last prepend ends up in front: the interval moves a to 0.25, then p moves both on, which
    // leaves p at 0, the gap at 0.25 and a at 0.5.
    auto seq =
        Tweens::NewSequence().Append(Step("a", 0.25f)).PrependInterval(0.25f).Prepend(Step("p", 0.25f));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    Frames(50);
    EXPECT_EQ(Take(), (Log{"p.start@1", "p.complete@15", "a.start@30", "a.complete@45"}));
}

TEST_F(SequenceTest, EachPartReadsItsStartWhenTheTimelineReachesIt) {
    SceneObject* obj = SceneObject::Create("o");
    Transform& t = obj->GetTransform();
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear));
    Frames(45);  // halfway through the second move, which starts from 1
    // Halfway from 1 to 3 is 2. Had the second move read its start when it was made, at 0, x would
    // be 1.5 here.
    EXPECT_NEAR(t.LocalPosition().x, 2, 1e-3f);
    Frames(15);
    EXPECT_EQ(t.LocalPosition().x, 3);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValues) {
    SceneObject* obj = SceneObject::Create("o");
    Transform& t = obj->GetTransform();
    int steps = 0;
    auto seq = Tweens::NewSequence()
                   .Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
                   .Append(Tweens::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
                   .InsertCallback(0.25f, [&steps] { ++steps; })
                   .SetLoops(2)
                   .OnComplete(NoteFrame("done"));
    Frames(61);  // one frame into the second loop: both moves back at their start
    // A loop is 60 frames, so frame 61 is one frame into a half-second move that starts from 0
    // again: x is 1/30. The y move is not due yet, but its end value from the first loop must be
    // undone.
    EXPECT_NEAR(t.LocalPosition().x, Dt() / 0.5f, 1e-3f);
    EXPECT_EQ(t.LocalPosition().y, 0);
    Frames(59);
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Take(), (Log{"done@120"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwardsAndEndsWhereItStarted) {
    SceneObject* obj = SceneObject::Create("o");
    Transform& t = obj->GetTransform();
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.75f, Note("cb"))
        .SetLoops(2, LoopType::Yoyo);
    Frames(75);  // a quarter of the way back: y undone halfway
    // Frame 75 is 1.25 s, so the timeline has turned at 1.0 and is back at 0.75: x has not begun
    // to return.
    EXPECT_NEAR(t.LocalPosition().x, 1, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, 0.5f, 1e-3f);
    Frames(45);
    EXPECT_EQ(t.LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(Take(), (Log{"cb", "cb"}));  // passed going out and coming back
}

TEST_F(SequenceTest, TheSequenceOwnsItsPartsAndTheirTime) {
    float v = 0;
    auto part = Step("part", 0.5f, &v);
    auto seq = Tweens::NewSequence().Append(part).SetDelay(0.5f).OnKill(Note("seq.kill"));
    // Callbacks can still be set on a placed part, unlike the controls tried below.
    part.OnKill(Note("part.kill"));
    Frames(20);
    EXPECT_EQ(v, 0);  // the sequence is still in its delay, and so is the part
    part.Pause();     // controls of a placed tween do nothing: the sequence keeps time
    part.Goto(0.4f);
    Frames(25);
    // Of the 45 frames so far, 30 were the sequence's delay, so the part has played 15 and stands
    // at 0.5.
    EXPECT_NEAR(v, 15 * Dt() / 0.5f, 1e-3f);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    seq.Kill();
    EXPECT_FALSE(part.IsActive());
    // The parts are killed before the sequence that owns them.
    EXPECT_EQ(Take(), (Log{"part.start@30", "part.kill", "seq.kill"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, CompleteRunsEveryPartToItsEnd) {
    float a = 0, b = 0;
    auto seq = Tweens::NewSequence().Append(Step("a", 1, &a)).Append(Step("b", 1, &b));
    Frames(2);
    seq.Complete();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // Complete is called after frame 2, so b, whose turn was a second away, still gets its start
    // before its end.
    EXPECT_EQ(Take(), (Log{"a.start@1", "a.complete@2", "b.start@2", "b.complete@2"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, SequencesNestAndEaseTheirWholeTimeline) {
    float v = 0;
    auto inner = Tweens::NewSequence().Append(Step("x", 0.5f, &v)).Append(Step("y", 0.5f));
    auto outer = Tweens::NewSequence().AppendInterval(0.5f).Append(inner).SetEase(Ease::InQuad);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // InQuad over 1.5 s: at 1.0 s the timeline stands at (2/3)^2 * 1.5 = 0.667 s, 0.167 s into x.
    Frames(60);
    EXPECT_NEAR(v, (4.0f / 9.0f * 1.5f - 0.5f) / 0.5f, 2e-3f);
    Frames(30);
    // The eased timeline reaches x at 0.5 when (t / 1.5)^2 * 1.5 = 0.5, which is t = 0.866 s, or
    // frame 52. In the same way y at 1.0 falls at 1.225 s, in frame 74.
    EXPECT_EQ(Take(), (Log{"x.start@52", "x.complete@74", "y.start@74", "y.complete@90"}));
}

TEST_F(SequenceTest, ACallbackMayKillTheSequenceMidway) {
    float v = 0;
    // Shared with the callback, which is made before the finished sequence can be assigned.
    auto seq = std::make_shared<Sequence>();
    *seq = Tweens::NewSequence()
               .Append(Step("a", 0.25f))
               .AppendCallback([seq] { seq->Kill(); })
               .Append(Step("b", 0.25f, &v));
    Frames(40);
    // The callback and b both sit at 0.25 s. The kill comes first, so b must not even log its
    // start in that frame.
    EXPECT_EQ(Take(), (Log{"a.start@1", "a.complete@15"}));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, APartMayCompleteItsOwnSequenceWithoutRepeatingWhatRan) {
    float progress = 0;
    auto seq = std::make_shared<Sequence>();
    // The long part, placed first, completes the sequence at 0.3 s, after "a" has run.
    auto longPart = Step("long", 1, &progress).OnUpdate([seq, &progress] {
        // Runs inside the sequence's own update, in frame 18. Completing from here must play what
        // is still ahead, y and b, and must not run "a" again, which was passed in frame 15.
        if (progress >= 0.3f) seq->Complete();
    });
    *seq = Tweens::NewSequence()
               .Insert(0, longPart)
               .InsertCallback(0.25f, Note("a"))
               .Insert(0.5f, Step("y", 0.5f))
               .InsertCallback(0.5f, Note("b"))
               .OnComplete(Note("seq.complete"));
    Frames(20);
    EXPECT_EQ(Take(), (Log{"long.start@1", "a", "long.complete@18", "y.start@18", "y.complete@18", "b",
                           "seq.complete"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, APartWhoseTargetDiesIsSkippedAndTheRestPlaysOn) {
    SceneObject* doomed = SceneObject::Create("doomed");
    SceneObject* other = SceneObject::Create("other");
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(doomed->GetTransform(), 1, 0.5f).OnComplete(Note("doomed.complete")))
        .Append(Tweens::LocalMoveX(other->GetTransform(), 1, 0.5f).OnComplete(Note("other.complete")));
    Frames(10);
    Destroy(doomed);
    Frames(60);
    // Destroying the target drops the first part without its OnComplete, but not the sequence.
    EXPECT_EQ(Take(), (Log{"other.complete"}));
    EXPECT_EQ(other->GetTransform().LocalPosition().x, 1);
}

TEST_F(SequenceTest, WhatCannotBePlacedIsRefusedWithAReason) {
    ScopedLogCapture log;
    float v = 0;
    auto running = Linear(v, 0, 1, 1);
    // Starts running, which is what makes it unfit for a sequence. The tween owned is made after
    // this frame, so first can still take it.
    engine.Frame();
    auto owned = Linear(v, 0, 1, 1);
    auto first = Tweens::NewSequence().Append(owned);
    auto seq = Tweens::NewSequence().Append(running).Append(owned).Append(TweenHandle());
    EXPECT_EQ(seq.Duration(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error, "playing on its own"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "one sequence only"), 1u);
    engine.Frame();
    first.Append(Linear(v, 0, 1, 1));  // started: no more changes
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot change once it has started"), 1u);
    // Still the length of the one accepted part; the refused tween would have made it 2.
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
    auto endless = Tweens::NewSequence().Append(Linear(v, 0, 1, 0.5f).SetLoops(-1));
    // The endless tween is accepted but counts as a single loop of 0.5 s.
    EXPECT_FLOAT_EQ(endless.Duration(), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot loop forever"), 1u);
}

}  // namespace
}  // namespace tb::testing
