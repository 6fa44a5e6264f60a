/*
 * Checks coroutine routines and named timed calls, both of which belong to a host component and
 * run on the engine's clock. StartRoutine runs a routine up to its first unmet wait; after that
 * the engine resumes it from within its frames, until it ends, is stopped, throws, or loses its
 * host. The tests step frames or seconds and compare counters, frame numbers or log entries with
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"

namespace tb {
namespace {

// Adds nothing to Component; the tests need just an owner for routines and timed calls.
struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the engine, so it outlives the routines and calls that hold it.
    std::vector<std::string> log;
    Engine engine;
    // Must stay below the engine: members are initialised in declaration order, and creating an
    // object needs a running engine.
    Host* host = SceneObject::Create("host")->AddComponent<Host>();
};

// The frame (1-based) on which each step of a routine ran, for a table of waits.
struct WaitCase {
    const char* name;
    // A function rather than a finished awaiter, because the table is built before any test has an
    // engine; the routine calls it at the moment it waits.
    std::function<WaitAwaiter()> wait;
    int64_t resumeFrame;  // started on frame 1 during Update
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesOnTheExpectedFrame) {
    const WaitCase& c = GetParam();
    // Stays -1 if the routine does not resume, which matches no row of the table.
    int64_t resumed = -1;
    // The state comes in as parameters, which are copied into the coroutine frame. Captures would
    // stay in the lambda object, and a routine that outlived that object would read freed memory.
    auto routine = [](std::function<WaitAwaiter()> wait, int64_t* out) -> Routine {
        co_await wait();
        *out = Time::frameCount();
    };
    engine.Frame();  // frame 1
    // Frame 1 is over but the frame count is still 1, so a condition that already holds lets the
    // routine finish inside this call and record 1.
    host->StartRoutine(routine(c.wait, &resumed));
    // Reaches frame 101, far beyond the latest expected resume on frame 31.
    engine.RunFrames(100);
    EXPECT_EQ(resumed, c.resumeFrame) << c.name;
}

// Frames are 1/60 s; a routine started on frame 1 (time 1/60) waiting 0.5 s resumes at time 31/60.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"next frame", [] { return NextFrame(); }, 2},
                      WaitCase{"zero seconds waits a frame", [] { return Seconds(0); }, 2},
                      WaitCase{"negative seconds waits a frame", [] { return Seconds(-1); }, 2},
                      WaitCase{"half a second", [] { return Seconds(0.5f); }, 31},
                      WaitCase{"real half second", [] { return RealSeconds(0.5f); }, 31},
                      WaitCase{"until frame 10",
                               [] { return Until([] { return Time::frameCount() >= 10; }); }, 10},
                      WaitCase{"until already true", [] { return Until([] { return true; }); }, 1}),
    [](const auto& p) { return tb::test::ParamName(p.param.name); });

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
    auto r = [](std::vector<std::string>* log) -> Routine {
        log->push_back("a");
        co_await NextFrame();
        log->push_back("b");
    };
    host->StartRoutine(r(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    engine.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

// Awaiting a routine starts it at once, and its waits suspend the caller too. When the inner one
// ends, the outer one goes on in the same frame, with no extra frame between "inner2" and
// "outer2".
TEST_F(RoutineTest, NestedRoutinesRunInsideTheirCaller) {
    auto inner = [](std::vector<std::string>* log) -> Routine {
        log->push_back("inner1");
        co_await NextFrame();
        log->push_back("inner2");
    };
    auto outer = [inner](std::vector<std::string>* log) -> Routine {
        log->push_back("outer1");
        co_await inner(log);
        log->push_back("outer2");
    };
    host->StartRoutine(outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner1"}));
    engine.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner1", "inner2", "outer2"}));
}

TEST_F(RoutineTest, StopsWithItsHostDestroyedOrDeactivated) {
    int ticks = 0;
    auto forever = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await NextFrame();
        }
    };
    host->StartRoutine(forever(&ticks));
    engine.RunFrames(3);
    // One tick inside StartRoutine and one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    host->Owner().SetActive(false);
    engine.RunFrames(3);
    EXPECT_EQ(ticks, 4);
    host->Owner().SetActive(true);
    // Ticks go from 4 to 5 here and to 6 on the frame of the destroy. Had the first routine merely
    // been paused by the deactivation, it would tick on that frame as well and give 7.
    host->StartRoutine(forever(&ticks));
    Destroy(&host->Owner());
    engine.RunFrames(3);
    EXPECT_EQ(ticks, 6);  // one at start, one on the frame of the destroy
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, CanStopItselfAndOthers) {
    int a = 0, b = 0;
    RoutineHandle hb;
    auto counter = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await NextFrame();
        }
    };
    // Takes the address of the handle, which is filled in before the first frame; the routine
    // reads it after its first wait.
    auto stopper = [](Host* h, RoutineHandle* other) -> Routine {
        co_await NextFrame();
        h->StopRoutine(*other);
        h->StopAllRoutines();  // includes this one; it must end cleanly at its next wait
        co_await NextFrame();
        ADD_FAILURE() << "resumed after being stopped";
    };
    host->StartRoutine(counter(&a));
    hb = host->StartRoutine(counter(&b));
    host->StartRoutine(stopper(host, &hb));
    engine.RunFrames(5);
    // Unstopped, a counter would reach 6: one at the start and five frames. The loose bound leaves
    // open whether the counters resume before or after the stopper within a frame.
    EXPECT_LE(a, 3);
    EXPECT_LE(b, 3);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, PredicatesCaptureStateSafely) {
    // A Ref captured in a predicate would be released twice by the compiler if the lambda stood
    // inside the co_await; naming it first keeps exactly one copy alive for the wait.
    SceneObject* target = SceneObject::Create("target");
    int done = 0;
    auto wait = [](Ref<SceneObject> ref, int* out) -> Routine {
        auto gone = [ref] { return !ref; };
        co_await Until(gone);
        *out = 1;
    };
    host->StartRoutine(wait(Ref<SceneObject>(target), &done));
    // The target is still alive, so the wait must hold. The Ref turns empty once the target is
    // destroyed, and that ends the wait.
    engine.RunFrames(2);
    EXPECT_EQ(done, 0);
    Destroy(target);
    engine.RunFrames(2);
    EXPECT_EQ(done, 1);
    // Checked at compile time: a closure that holds a Ref is turned down as an inline predicate,
    // while one that holds a plain pointer is accepted.
    static_assert(!detail::kSafeAwaitPredicate<decltype([r = Ref<SceneObject>()] { return !r; })>);
    static_assert(detail::kSafeAwaitPredicate<decltype([p = static_cast<int*>(nullptr)] { return !p; })>);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    auto thrower = []() -> Routine {
        // The wait moves the throw out of StartRoutine and into a frame, so the engine is what has
        // to catch it and drop the routine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    host->StartRoutine(thrower());
    engine.RunFrames(2);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
    struct Late : Component {
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late"); }
    };
    auto* late = host->Owner().AddComponent<Late>();
    // Has to be set before the first frame, since LateUpdate uses the pointer without a check.
    late->log = &log;
    engine.Frame();
    // Drops the "late" entry of the first frame, so that the comparison covers one frame alone.
    log.clear();
    auto r = [](std::vector<std::string>* log) -> Routine {
        co_await EndOfFrame();
        log->push_back("end");
    };
    host->StartRoutine(r(&log));
    engine.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end"}));
}

TEST_F(RoutineTest, TimedCallsRunByNameAndCancel) {
    host->CallLater("a", 0.1f, [&] { log.push_back("a"); });
    host->CallLater("b", 0.2f, [&] { log.push_back("b"); });
    host->CallLater("c", 0.3f, [&] { log.push_back("c"); });
    EXPECT_TRUE(host->IsTimedCallPending("b"));
    host->CancelTimedCalls("b");
    EXPECT_FALSE(host->IsTimedCallPending("b"));
    engine.RunSeconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));

    log.clear();
    host->CallRepeating("tick", 0.0f, 0.25f, [&] { log.push_back("t"); });
    // The extra 0.01 s leaves room for the call due at exactly 1.0 s.
    engine.RunSeconds(1.01f);
    EXPECT_EQ(log.size(), 5u);  // 0, .25, .5, .75, 1.0
    // Without a name this cancels the host's calls whatever they are called, so a further second
    // adds nothing.
    host->CancelTimedCalls();
    engine.RunSeconds(1);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(RoutineTest, TimedCallsDieWithTheirHost) {
    bool ran = false;
    host->CallLater("x", 0.1f, [&] { ran = true; });
    // Destroys the component, not its object. It is gone after the first frame, well before the
    // call is due at 0.1 s, and the count shows that the pending entry is removed rather than left
    // behind.
    Destroy(host);
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(engine.Calls().Count(), 0u);
}

}  // namespace
}  // namespace tb
