/*
 * Checks the lookup contract of a scene-wide component and, in one test, of a plain process-wide
 * object. Each component test gets a new engine and log capture, spawns controllers as scene
 * objects and compares the pointers Instance() gives. The remembered reference is static, so it is
 * shared by all the component tests, and a component's destructor clears it.
 */
#include "core/pattern/SingletonComponent.h"

#include <gtest/gtest.h>

#include "core/pattern/Singleton.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"

namespace toyspace {
// The enclosing namespace matters: it gives the type a qualified name, so a log line can show that
// "toyspace::PoppopController" is cut to "PoppopController".
class PoppopController : public SingletonComponent<PoppopController> {};
}  // namespace toyspace

namespace {

using toyspace::PoppopController;

class Counter : public Singleton<Counter> {
public:
    int value = 0;
};

class SingletonComponentTest : public ::testing::Test {
protected:
    tb::Engine engine;
    tb::ScopedLogCapture logs;

    PoppopController* Spawn(const char* name) {
        return tb::SceneObject::Create(name)->AddComponent<PoppopController>();
    }
};

TEST_F(SingletonComponentTest, MissingComponentLogsItsShortNameAndGivesNull) {
    EXPECT_EQ(PoppopController::Instance(), nullptr);
    EXPECT_EQ(logs.Count(tb::LogLevel::Warning, "PoppopController == null."), 1u);
    EXPECT_FALSE(logs.Contains("toyspace")) << "the class name is given without its namespace";
}

TEST_F(SingletonComponentTest, FoundOnceThenSearchedAgainAfterItIsDestroyed) {
    PoppopController* first = Spawn("first");
    EXPECT_EQ(PoppopController::Instance(), first);

    tb::Destroy(&first->Owner());
    // Destroy alone is not relied on to remove the object at once; a frame runs before the lookup
    // is expected to fail.
    engine.Frame();
    EXPECT_EQ(PoppopController::Instance(), nullptr);
    // One warning in total: the successful lookup above logged nothing, and the failed one logged
    // once.
    EXPECT_EQ(logs.Count(tb::LogLevel::Warning, " == null."), 1u);

    PoppopController* second = Spawn("second");
    EXPECT_EQ(PoppopController::Instance(), second);
}

TEST_F(SingletonComponentTest, KeepsTheFirstFoundOfTwoAndNeverFindsAnInactiveOne) {
    tb::SceneObject* hidden = tb::SceneObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<PoppopController>();
    EXPECT_EQ(PoppopController::Instance(), nullptr);

    PoppopController* a = Spawn("a");
    PoppopController* b = Spawn("b");
    PoppopController* found = PoppopController::Instance();
    // Which of the two the search meets first is left open; what counts is that later calls stay
    // with that one.
    EXPECT_TRUE(found == a || found == b);
    EXPECT_EQ(PoppopController::Instance(), found);
    // Frames run so that a destruction requested for the extra component would have had time to
    // show. Both must live on.
    engine.RunFrames(2);
    EXPECT_FALSE(a->IsDestroyPending());
    EXPECT_FALSE(b->IsDestroyPending());
}

TEST(SingletonTest, OneObjectMadeOnFirstUse) {
    Counter::Instance().value = 5;
    EXPECT_EQ(Counter::Instance().value, 5);
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
}

}  // namespace
