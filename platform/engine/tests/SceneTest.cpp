/*
 * Checks scene loading, the scene registry, subsystems added in mid-frame and the storage of scene
 * objects. The fixture registers three scenes whose builder callbacks create one object each, and
 * the loading tests ask for a scene, step frames and watch the returned operation. A load makes
 * progress only as frames run, and the builder runs at activation, not at the request. The last
 * two tests use an engine of their own without registered scenes.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace tb {
namespace {

class SceneTest : public ::testing::Test {
protected:
    Engine engine;
    // Counts runs of the Home builder, which shows when activation really happens.
    int homeBuilds = 0;
    void SetUp() override {
        engine.Scenes().Register(0, "Boot", [](Scene&) { SceneObject::Create("BootObject"); });
        engine.Scenes().Register(1, "Home", [this](Scene&) {
            ++homeBuilds;
            SceneObject::Create("HomeObject");
        });
        // Index -1 marks a scene known by name alone; it is listed after the indexed ones.
        engine.Scenes().Register(-1, "Game_63", [](Scene&) { SceneObject::Create("Sheet"); });
    }
};

TEST_F(SceneTest, BackgroundLoadFinishesOverFramesAndReplacesTheScene) {
    SceneObject* old = SceneObject::Create("Old");
    Ref<SceneObject> oldRef(old);
    auto op = engine.Scenes().LoadSceneAsync(1);
    EXPECT_FALSE(op->IsDone());
    engine.Frame();
    EXPECT_FALSE(op->IsDone());
    EXPECT_GT(op->Progress(), 0.0f);
    // Loading reports at most 0.9 until activation supplies the rest; the small margin lets a
    // value of exactly 0.9 pass.
    EXPECT_LT(op->Progress(), 0.9f + 1e-6f);
    engine.Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    // The replaced scene takes its objects with it, so the Ref now reads as empty.
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(engine.Scenes().ActiveScene().BuildIndex(), 1);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Home");
    EXPECT_NE(FindObject("HomeObject"), nullptr);
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadsAndNewObjectsJoinTheNewScene) {
    SceneObject* boot = SceneObject::Create("Boot");
    SceneObject* child = SceneObject::Create("Manager", &boot->GetTransform());
    // Marking the root carries its children along, which is why the child is the one checked after
    // the load.
    engine.Scenes().DontDestroyOnLoad(boot);
    Ref<SceneObject> childRef(child);
    engine.Scenes().LoadSceneAsync("Game_63");
    engine.RunFrames(3);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(child->GetScene(), &engine.Scenes().PersistentScene());
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Game_63");
    SceneObject* fresh = SceneObject::Create("Fresh");
    EXPECT_EQ(fresh->GetScene(), &engine.Scenes().ActiveScene());
}

// With activation withheld, the load waits at 0.9 and the old scene stays, however many frames
// pass. Once allowed, a single frame builds the scene and completes the operation.
TEST_F(SceneTest, ActivationCanBeHeldBack) {
    auto op = engine.Scenes().LoadSceneAsync(1);
    op->SetAllowSceneActivation(false);
    engine.RunFrames(5);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_EQ(homeBuilds, 0);
    op->SetAllowSceneActivation(true);
    engine.Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(homeBuilds, 1);
}

TEST_F(SceneTest, UnknownSceneNeverCompletes) {
    // An unknown name still yields an operation that can be queried, but a caller waiting for it
    // to finish would wait forever.
    auto op = engine.Scenes().LoadSceneAsync("NoSuchToy");
    engine.RunFrames(5);
    EXPECT_FALSE(op->IsDone());
}

TEST_F(SceneTest, ObjectCountStaysFlatOverRepeatedLoads) {
    engine.Scenes().LoadSceneAsync(1);
    engine.RunFrames(3);
    // Measured with Home loaded, and the loop is followed by another load of Home, so both counts
    // describe the same scene and a difference means objects were left behind.
    const uint64_t baseline = LiveObjectCount();
    for (int i = 0; i < 20; ++i) {
        engine.Scenes().LoadSceneAsync(i % 2 ? "Game_63" : "Home");
        engine.RunFrames(3);
    }
    engine.Scenes().LoadSceneAsync(1);
    engine.RunFrames(3);
    EXPECT_EQ(LiveObjectCount(), baseline);
}

TEST_F(SceneTest, RegistryListsScenesByIndexThenNameOnly) {
    const auto& list = engine.Scenes().Registered();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "Boot");
    EXPECT_EQ(list[1].name, "Home");
    EXPECT_EQ(list[2].buildIndex, -1);
    EXPECT_EQ(engine.Scenes().Find(1)->name, "Home");
    EXPECT_EQ(engine.Scenes().Find("Game_63")->buildIndex, -1);
}

TEST(EngineSubsystems, OneInstalledFromAHookJoinsAfterTheLoop) {
    struct Late : EngineSubsystem {
        int animated = 0;
        void Animate(float, float) override { ++animated; }
    };
    struct Installer : EngineSubsystem {
        Engine* engine = nullptr;
        void ProcessInput(Engine& e) override {
            // The check keeps later frames from adding another Late. The new subsystem joins only
            // after the input loop, so the list does not change under the iteration, yet it still
            // animates in the same frame.
            if (!e.GetSubsystem<Late>()) e.AddSubsystem(std::make_unique<Late>());
        }
    };
    Engine engine;
    engine.AddSubsystem(std::make_unique<Installer>());
    engine.Frame();
    ASSERT_NE(engine.GetSubsystem<Late>(), nullptr);
    EXPECT_EQ(engine.GetSubsystem<Late>()->animated, 1);  // merged right after the input loop
    engine.Frame();
    EXPECT_EQ(engine.GetSubsystem<Late>()->animated, 2);
}

TEST(SceneStorage, ThousandsOfObjectsComeAndGoInCreationOrder) {
    Engine engine;
    std::vector<SceneObject*> made;
    for (int i = 0; i < 3000; ++i) made.push_back(SceneObject::Create(std::to_string(i)));
    for (int i = 0; i < 3000; i += 2) Destroy(made[static_cast<size_t>(i)]);
    // Destroyed objects are gone by the end of this frame, so the queries below see only
    // survivors.
    engine.Frame();
    const auto all = engine.Scenes().ActiveScene().AllObjects();
    ASSERT_EQ(all.size(), 1500u);
    // The even numbers were destroyed, so survivor 0 is "1", survivor 1 is "3" and survivor 1499
    // is "2999"; removal must not reorder the rest.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->Name(), std::to_string(2 * i + 1));
    EXPECT_EQ(engine.Scenes().ActiveScene().ObjectCount(), 1500u);
}

}  // namespace
}  // namespace tb
