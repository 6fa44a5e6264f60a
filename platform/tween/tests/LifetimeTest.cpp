/*
 * Checks how tweens end: by hand, from inside callbacks, with their target, with a scene or with
 * the whole engine. The tests start tweens, step the engine in frames of a 60th of a second, then
 * compare the written values, the handle's state and the log of callback names. A killed tween
 * counts as gone at once but gives its slot back at the end of the phase, so SlotsInUse is read
 * after further frames.
 */
#include "platform/tween/tests/TweenTestSupport.h"

namespace tb::testing {
namespace {

using LifetimeTest = TweenTest;

// Remembers the value it is given and how often; the target of a getter/setter tween.
class Gauge : public Component {
public:
    float value = 0;
    int writes = 0;
    // The component is the tween's target, so the tween ends with it. Both lambdas hold `this` and
    // must not run once the Gauge is destroyed.
    TweenHandle Animate(float to, float duration) {
        return Tweens::To([this] { return value; },
                          [this](float v) {
                              value = v;
                              ++writes;
                          },
                          to, duration)
            .SetTarget(this);
    }
};

TEST_F(LifetimeTest, APlainKillRunsOnlyOnKillAndTheHandleGoesAtOnce) {
    float v = 0;
    int calls = 0;
    auto h = Linear(v, 0, 1, 1, &calls).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(10);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Take(), (Log{"kill"}));
    // Ten more frames would bring calls to 20 if the setter still ran, and they let the slot be
    // freed.
    Frames(10);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(System().SlotsInUse(), 0u);
    h.Kill();  // on a dead handle: nothing
    h.Complete();
    EXPECT_TRUE(events.empty());
}

TEST_F(LifetimeTest, KillWithCompleteJumpsToTheEndAndRunsOnCompleteFirst) {
    float v = 0;
    auto h = Linear(v, 0, 4, 1).SetDelay(0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    engine.Frame();
    h.Kill(true);  // still in its delay: it starts, and ends
    EXPECT_EQ(v, 4);
    EXPECT_EQ(Take(), (Log{"complete", "kill"}));
}

TEST_F(LifetimeTest, CallbacksMayKillOrCompleteTheirOwnTween) {
    struct Case {
        const char* name;
        std::function<void(TweenHandle&)> act;
        // A plain kill leaves the first frame's 1/60 in place; completing writes the end value 1.
        float expected;
        Log log;
    };
    const Case cases[] = {
        {"kill in update", [](TweenHandle& h) { h.Kill(); }, 1.0f / 60.0f, {"kill"}},
        {"kill and complete in update", [](TweenHandle& h) { h.Kill(true); }, 1.0f, {"complete", "kill"}},
        {"complete in update", [](TweenHandle& h) { h.Complete(); }, 1.0f, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        float v = 0;
        int calls = 0;
        // The callback needs the handle before the chain that makes it has returned, so both share
        // one that is filled in afterwards.
        auto h = std::make_shared<TweenHandle>();
        *h = Linear(v, 0, 1, 1, &calls)
                 .OnUpdate([h, &c] { c.act(*h); })
                 .OnComplete(Note("complete"))
                 .OnKill(Note("kill"));
        // The first frame runs the act; the other two would move v further if the tween lived on.
        // Two calls are the limit: the frame's own write and the one that completes it.
        Frames(3);
        EXPECT_EQ(v, c.expected) << c.name;
        EXPECT_EQ(Take(), c.log) << c.name;
        EXPECT_FALSE(h->IsActive()) << c.name;
        EXPECT_LE(calls, 2) << c.name;
    }
    EXPECT_EQ(System().SlotsInUse(), 0u);
}

TEST_F(LifetimeTest, ACallbackMayReplaceItselfWhileItRuns) {
    float v = 0;
    auto h = std::make_shared<TweenHandle>();
    const std::string tag(64, 'x');  // too big for the function's own buffer: a freed capture would show
    *h = Linear(v, 0, 1, 1).OnUpdate([this, h, tag] {
        // This replaces the function that is running, and the next line still reads its captured
        // tag, so the old function has to live until it returns. The new one first runs in the
        // second frame.
        h->OnUpdate(Note("second"));
        events.push_back(tag.substr(0, 5));
    });
    Frames(2);
    EXPECT_EQ(Take(), (Log{"xxxxx", "second"}));
}

TEST_F(LifetimeTest, ACallbackMayKillATweenLaterInTheSameFrame) {
    float a = 0, b = 0;
    int bCalls = 0;
    TweenHandle later;
    // Captured by reference because later is assigned on the next line. Tweens update in the order
    // they were made, so the kill lands before b's turn.
    Linear(a, 0, 1, 1).OnUpdate([&] { later.Kill(); });
    later = Linear(b, 0, 1, 1, &bCalls);
    engine.Frame();
    EXPECT_EQ(bCalls, 0);
    EXPECT_FALSE(later.IsActive());
}

TEST_F(LifetimeTest, RestartingInOnCompleteKeepsTheTweenAlive) {
    float v = 0;
    int rounds = 0;
    auto h = std::make_shared<TweenHandle>();
    *h = Linear(v, 0, 1, 0.25f).OnComplete([h, &rounds] {
        // Rounds 1 and 2 restart and the third does not, so the tween ends after 3 x 15 = 45
        // frames. The restart has to win over the automatic kill after completion.
        if (++rounds < 3) h->Restart();
    });
    Frames(45);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(h->IsActive());
}

TEST_F(LifetimeTest, KillAllFromACallbackAndNewTweensFromItAreSafe) {
    float a = 0, b = 0, c = 0;
    Linear(a, 0, 1, 1).OnUpdate([&] {
        // Ends this tween too, and b before its turn. The tween on c is made during the phase, so
        // it waits for the next frame and has moved by one delta after the second.
        Tweens::KillAll();
        Linear(c, 0, 1, 1);
    });
    Linear(b, 0, 1, 1);
    engine.Frame();
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    engine.Frame();
    EXPECT_FLOAT_EQ(c, Dt());
}

TEST_F(LifetimeTest, DestroyedTargetsDropTheirTweensWithoutATrace) {
    SceneObject* obj = SceneObject::Create("o");
    Gauge* gauge = obj->AddComponent<Gauge>();
    Transform& t = obj->GetTransform();
    int writes = 0;
    auto count = [&writes](float) { ++writes; };
    Tweens::To([] { return 0.0f; }, count, 1, 1)
        .SetTarget(gauge)
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Tweens::Value(0, 1, 1, count).SetTarget(&t).OnUpdate(Note("update"));
    Tweens::LocalMove(t, {1, 2, 3}, 1).OnComplete(Note("complete"));
    Frames(10);
    EXPECT_EQ(writes, 20);
    // Drops the "update" notes of the first ten frames, so the check below sees only what comes
    // after Destroy.
    Take();

    Destroy(obj);
    // Long enough for the one-second tweens to have completed. Not even OnKill may leave a note.
    Frames(60);
    EXPECT_EQ(writes, 20);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(System().SlotsInUse(), 0u);
}

TEST_F(LifetimeTest, ASceneLoadLeavesNoTweenBehind) {
    engine.Scenes().Register(0, "First", [](Scene&) {});
    engine.Scenes().Register(1, "Second", [](Scene&) {});
    engine.Scenes().LoadScene(0);
    engine.Frame();
    SceneObject* obj = SceneObject::Create("piece");
    auto* gauge = obj->AddComponent<Gauge>();
    gauge->Animate(1, 5).OnComplete(Note("complete"));
    Tweens::PunchScale(obj->GetTransform(), Vector3::one(), 5);
    engine.Scenes().LoadScene(1);
    Frames(5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(System().SlotsInUse(), 0u);
    EXPECT_TRUE(events.empty());
}

TEST_F(LifetimeTest, KillByTargetMatchesExactlyThatObject) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    Tweens::LocalMove(a->GetTransform(), {1, 0, 0}, 1).OnComplete(Note("a moved"));
    Tweens::Scale(a->GetTransform(), 2, 1);
    Tweens::Value(0, 1, 1, [](float) {}).SetTarget(a);
    Tweens::LocalMove(b->GetTransform(), {1, 0, 0}, 1);
    EXPECT_TRUE(Tweens::IsTweening(&a->GetTransform()));
    EXPECT_EQ(Tweens::Kill(a), 1);  // the object, not its Transform
    // The move and the scale both have the Transform as target. Passing true completes them, which
    // puts the position at its end and writes the note.
    EXPECT_EQ(Tweens::Kill(&a->GetTransform(), true), 2);
    EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(Take(), (Log{"a moved"}));
    EXPECT_FALSE(Tweens::IsTweening(&a->GetTransform()));
    EXPECT_TRUE(Tweens::IsTweening(&b->GetTransform()));
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(LifetimeTest, KillByIdKillAllAndCompleteAll) {
    float a = 0, b = 0, c = 0;
    Linear(a, 0, 1, 1).SetId("wobble");
    Linear(b, 0, 1, 1).SetId("wobble");
    Linear(c, 0, 1, 1).SetLoops(-1).OnComplete(Note("c done"));
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    EXPECT_EQ(Tweens::Kill("wobble", true), 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(Tweens::CompleteAll(), 1);  // endless tweens complete their loop
    EXPECT_EQ(c, 1);
    EXPECT_EQ(Take(), (Log{"c done"}));
    Linear(a, 0, 1, 1);
    Linear(b, 0, 1, 1).SetAutoKill(false);
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(LifetimeTest, AnOldHandleNeverReachesTheTweenThatReusesItsSlot) {
    float a = 0, b = 0;
    auto old = Linear(a, 0, 1, 1);
    old.Kill();
    engine.Frame();  // the slot is freed at the end of the phase
    auto fresh = Linear(b, 0, 1, 1);
    // The index is the same, so it cannot tell the two tweens apart by itself; calls through old
    // must not touch fresh.
    EXPECT_EQ(fresh.Id().index, old.Id().index);
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    old.SetDelay(3);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(fresh.Delay(), 0.0f);
}

TEST_F(LifetimeTest, HandlesOfAnEngineThatIsGoneAreInert) {
    TweenHandle leftover;
    {
        Engine other;
        // Declared after the engine, so v goes first: the setter must not run while other is torn
        // down.
        float v = 0;
        leftover = Tweens::Value(0, 1, 5, [&v](float x) { v = x; });
        EXPECT_TRUE(leftover.IsActive());
    }
    float w = 0;
    auto mine = Linear(w, 0, 1, 5);
    EXPECT_FALSE(leftover.IsActive());
    leftover.Kill();
    EXPECT_TRUE(mine.IsActive());
}

TEST_F(LifetimeTest, NoCallbackRunsWhenTheEngineShutsDown) {
    int calls = 0;
    {
        Engine other;
        Tweens::Value(0, 1, 5, [&calls](float) { ++calls; }).OnKill([&calls] { ++calls; });
        other.RunFrames(2);
    }
    // Two frames make two writes; an OnKill at shutdown would make it three.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tb::testing
