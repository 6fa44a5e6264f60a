/*
 * Drives a handler list that calls methods on components of scene objects. Each test adds
 * callbacks, invokes the event and reads what the listeners recorded, covering order, duplicates,
 * destroyed targets and throwing handlers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "toys/kit/ClassEvent.h"

namespace toykit {
namespace {

class Listener : public tb::Component {
public:
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
    // The negated value lets one list show which of the two methods ran.
    void Other(int value) { heard.push_back(-value); }
};

class ClassEventTest : public ::testing::Test {
public:
    tb::Engine engine{tb::EngineOptions{.headless = true}};
    ClassEvent<int> event;

    Listener* Make(const std::string& name) {
        return tb::SceneObject::Create(name)->AddComponent<Listener>();
    }
};

TEST_F(ClassEventTest, HandlersRunInOrderAndRemoveTheLatestEqualOne) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    event.Add(a, &Listener::Hear);
    event.Add(b, &Listener::Hear);
    event.Add(a, &Listener::Hear);
    event.Add(a, &Listener::Other);
    event.Invoke(1);
    EXPECT_EQ(a->heard, (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(b->heard, (std::vector<int>{1}));
    // Hear was added twice for A, so two removals succeed and a third finds nothing, while Other
    // stays. The first removal takes the 4 entries to 3.
    EXPECT_TRUE(event.Remove(a, &Listener::Hear));
    EXPECT_EQ(event.Count(), 3u);
    EXPECT_TRUE(event.Remove(a, &Listener::Hear));
    EXPECT_FALSE(event.Remove(a, &Listener::Hear));
    EXPECT_TRUE(event.Contains(BoundCallback<int>(a, &Listener::Other)));
}

TEST_F(ClassEventTest, AddOnceKeepsOneEntryHoweverOftenItIsCalled) {
    Listener* a = Make("A");
    for (int i = 0; i < 5; ++i) event.AddOnce(a, &Listener::Hear);
    EXPECT_EQ(event.EntryCount(), 1u);
    event.Invoke(7);
    EXPECT_EQ(a->heard, (std::vector<int>{7}));
}

TEST_F(ClassEventTest, ADestroyedTargetIsNeverCalledAndItsEntryIsDropped) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    event.Add(a, &Listener::Hear);
    event.Add(b, &Listener::Hear);
    tb::Destroy(&a->Owner());
    engine.Frame();
    // Count must leave out the destroyed target even before an Invoke; EntryCount is checked only
    // after one.
    EXPECT_EQ(event.Count(), 1u);
    event.Invoke(3);
    EXPECT_EQ(b->heard, (std::vector<int>{3}));
    EXPECT_EQ(event.EntryCount(), 1u);
}

TEST_F(ClassEventTest, AHandlerMayRemoveItselfAndAThrowingOneDoesNotStopTheOthers) {
    Listener* b = Make("B");
    BoundCallback<int> once;
    // The callback captures its own variable by reference, so that is declared first and filled
    // afterwards, and it must outlive both Invoke calls.
    once = BoundCallback<int>(std::function<void(int)>([this, &once](int) { event.Remove(once); }));
    BoundCallback<int> throws(std::function<void(int)>([](int) { throw std::runtime_error("boom"); }));
    event.Add(once);
    event.Add(throws);
    event.Add(b, &Listener::Hear);
    tb::ScopedLogCapture log;
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(b->heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Count(tb::LogLevel::Error, "boom"), 2u);
    // The first Invoke drops the self-removing handler. The throwing one and B's stay, so the
    // error is logged once per Invoke.
    EXPECT_EQ(event.EntryCount(), 2u);
}

}  // namespace
}  // namespace toykit
