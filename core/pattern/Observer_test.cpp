/*
 * Checks how Observer and BoundCallback treat duplicates, removal, destroyed targets and throwing
 * callbacks. Listener components record their calls as tagged lines in the fixture's log, so one
 * comparison shows both who was called and in what order. The cases about destruction run an
 * engine frame after Destroy and only then look at the result.
 */
#include "core/pattern/Observer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"

namespace {

class Listener : public tb::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Calm(tb::Component* data) { log->push_back(tag + (data ? ".data" : ".calm")); }
    void Other(tb::Component*) { log->push_back(tag + ".other"); }
    // Removes itself while Notify is still walking; a freshly made callback is enough, as equality
    // rests on target and method.
    void Leave(tb::Component*) {
        log->push_back(tag + ".leave");
        Observer::Instance().RemoveObserver(topic, this, &Listener::Leave);
    }
    void Throw(tb::Component*) { throw std::runtime_error("listener broke"); }
    std::string topic;
};

class ObserverTest : public ::testing::Test {
protected:
    // Declared before the engine, so it outlives the listeners that hold it.
    std::vector<std::string> log;
    tb::Engine engine;
    // Topics live for the process, so each test takes its own.
    std::string topic = std::string("Topic.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    Observer& observer = Observer::Instance();

    Listener* Make(std::string tag) {
        auto* l = tb::SceneObject::Create(tag)->AddComponent<Listener>();
        // Needed before the first notification, because Calm, Other and Leave write through this
        // pointer.
        l->log = &log;
        l->tag = std::move(tag);
        l->topic = topic;
        return l;
    }
};

TEST_F(ObserverTest, NotifyWithoutObserversMakesAnEmptyTopicAndCallsNothing) {
    EXPECT_FALSE(observer.HasTopic(topic));
    observer.Notify(topic);
    // Notify goes through the lookup that creates the list, so the topic now exists.
    EXPECT_TRUE(observer.HasTopic(topic));
    EXPECT_EQ(observer.ObserverCount(topic), 0u);
    EXPECT_FALSE(observer.HasTopic(topic + "x")) << "topics are compared by value";
}

TEST_F(ObserverTest, SameMethodOnSameTargetIsOneObserverAndOneRemoveTakesIt) {
    Listener* a = Make("a");
    observer.AddObserver(topic, a, &Listener::Calm);
    // Built by hand, yet equal to the one the template overload made, so it is not added again.
    observer.AddObserver(topic, Observer::CallBackObsever(a, &Listener::Calm));
    EXPECT_EQ(observer.ObserverCount(topic), 1u);
    observer.Notify(topic);
    EXPECT_EQ(log, (std::vector<std::string>{"a.calm"}));

    observer.RemoveObserver(topic, a, &Listener::Calm);  // a newly made, equal callback
    EXPECT_EQ(observer.ObserverCount(topic), 0u);
    observer.Notify(topic);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ObserverTest, OtherMethodsAndOtherTargetsAreDistinct) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    observer.AddObserver(topic, a, &Listener::Calm);
    observer.AddObserver(topic, a, &Listener::Other);
    observer.AddObserver(topic, b, &Listener::Calm);
    observer.RemoveObserver(topic, b, &Listener::Other);  // never added: removes nothing
    observer.Notify(topic);
    EXPECT_EQ(log, (std::vector<std::string>{"a.calm", "a.other", "b.calm"}));
}

TEST_F(ObserverTest, DestroyedTargetIsNeverCalledAndDropsOut) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    observer.AddObserver(topic, a, &Listener::Calm);
    observer.AddObserver(topic, b, &Listener::Calm);
    tb::Destroy(&a->Owner());
    engine.Frame();
    observer.Notify(topic);
    EXPECT_EQ(log, (std::vector<std::string>{"b.calm"}));
    // The count skips dead targets by itself, so it would be 1 even before Notify's sweep.
    EXPECT_EQ(observer.ObserverCount(topic), 1u);
}

TEST_F(ObserverTest, CallbackMayRemoveItselfAndAThrowingOneStopsNoOther) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    observer.AddObserver(topic, a, &Listener::Leave);
    observer.AddObserver(topic, b, &Listener::Throw);
    observer.AddObserver(topic, c, &Listener::Calm);
    tb::ScopedLogCapture logs;
    observer.Notify(topic);
    observer.Notify(topic);
    // Round one runs all three: a logs and leaves, b throws without logging, c logs. Round two has
    // only b and c, so c.calm appears twice and b's error is logged twice.
    EXPECT_EQ(log, (std::vector<std::string>{"a.leave", "c.calm", "c.calm"}));
    EXPECT_EQ(logs.Count(tb::LogLevel::Error, "listener broke"), 2u);
}

TEST(BoundCallbackTest, PlainFunctionsEqualOnlyTheirCopiesAndAGuardEndsThem) {
    int calls = 0;
    BoundCallback<> free([&] { ++calls; });
    BoundCallback<> copy = free;
    EXPECT_TRUE(free == copy);
    // The same lambda text made separately gets its own holder, and function holders compare by
    // address.
    EXPECT_FALSE(free == BoundCallback<>([&] { ++calls; }));
    copy();
    EXPECT_EQ(calls, 1);

    tb::Engine engine;
    tb::SceneObject* owner = tb::SceneObject::Create("guard");
    BoundCallback<> guarded([&] { ++calls; }, owner);
    guarded();
    EXPECT_EQ(calls, 2);
    tb::Destroy(owner);
    engine.Frame();
    EXPECT_FALSE(guarded.Alive());
    guarded();
    // Still 2: the lambda captures only the counter, and it is the guard's end that stops the
    // call.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(BoundCallback<>().Alive());
}

}  // namespace
