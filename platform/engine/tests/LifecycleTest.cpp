/*
 * Checks when component hooks run as objects are created, switched on and off, and destroyed,
 * along with templates, messages and application notices. Recorder components append to a shared
 * log; a test changes objects, steps the engine by frames or game seconds, and compares the
 * drained log with an expected sequence. Outside a BuildScope, activation changes report inside
 * the call that causes them, while Start and the updates wait for a frame and destruction for the
 * end of one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace tb {
namespace {

// Writes "<tag>.<hook>" for every hook it receives.
class Recorder : public Component {
public:
    // The log is borrowed, so it must outlive the component, including its OnDestroy.
    Recorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // The entry is written before the callback runs, so whatever the callback triggers is logged
    // after this component's own Update.
    void Update() override { Note("Update"); if (onUpdate) onUpdate(); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Optional; a test sets it to act from inside the update loop, and an empty one is skipped.
    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { log_->push_back(tag_ + "." + hook); }
    std::vector<std::string>* log_;
    std::string tag_;
};

// GoogleTest builds a new fixture for each test, so each starts with a fresh engine and an empty
// log.
class LifecycleTest : public ::testing::Test {
protected:
    // Outlives the engine, whose teardown still reports OnDisable and OnDestroy into it.
    std::vector<std::string> log;
    Engine engine;

    // Returns the entries and leaves the log empty, so the next comparison sees just what happened
    // since this call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeEnableStartThenUpdatesInOrder) {
    SceneObject* obj = SceneObject::Create("a");
    obj->AddComponent<Recorder>(&log, "a");
    // No frame has run yet: AddComponent on an active object calls both hooks before it returns,
    // and Start is left for the next frame.
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    engine.Frame();
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update", "a.LateUpdate"}));
    engine.Frame();
    EXPECT_EQ(Take(), (Log{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectIsAwokenWhenActivated) {
    SceneObject* obj = SceneObject::Create("a");
    obj->SetActive(false);
    obj->AddComponent<Recorder>(&log, "a");
    engine.RunFrames(2);
    EXPECT_TRUE(Take().empty());
    obj->SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    engine.Frame();
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update", "a.LateUpdate"}));
    obj->SetActive(false);
    EXPECT_EQ(Take(), (Log{"a.OnDisable"}));
    obj->SetActive(true);  // Awake and Start happen once per life
    EXPECT_EQ(Take(), (Log{"a.OnEnable"}));
}

// A child's own flag stays true under an inactive parent, but Awake depends on the state of the
// whole chain, so it is the parent's activation that wakes the child.
TEST_F(LifecycleTest, ChildOfInactiveParentFollowsTheParent) {
    SceneObject* parent = SceneObject::Create("p");
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("c", &parent->GetTransform());
    child->AddComponent<Recorder>(&log, "c");
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Log{"c.Awake", "c.OnEnable"}));
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
    SceneObject* obj = SceneObject::Create("a");
    {
        // Holds Awake and OnEnable back until the closing brace. Without it AddComponent would
        // enable the component before SetEnabled(false) could run, and the log would show
        // OnEnable.
        BuildScope scope;
        auto* r = obj->AddComponent<Recorder>(&log, "a");
        r->SetEnabled(false);
    }
    EXPECT_EQ(Take(), (Log{"a.Awake"}));
    engine.Frame();
    EXPECT_TRUE(Take().empty());
    obj->GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(Take(), (Log{"a.OnEnable"}));
    engine.Frame();
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentDestroyedDuringUpdateFinishesTheFrame) {
    SceneObject* obj = SceneObject::Create("a");
    auto* r = obj->AddComponent<Recorder>(&log, "a");
    Ref<Recorder> ref(r);
    engine.Frame();
    Take();
    // The callback is a member of the component it destroys, so removal has to wait until the
    // callback has returned. The expected log shows it waits longer still, past LateUpdate.
    r->onUpdate = [r] { Destroy(r); };
    engine.Frame();
    EXPECT_EQ(Take(), (Log{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(obj->GetComponent<Recorder>(), nullptr);
    engine.Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyingAnObjectTakesItsChildrenAndEmptiesRefs) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", &parent->GetTransform());
    parent->AddComponent<Recorder>(&log, "p");
    child->AddComponent<Recorder>(&log, "c");
    Ref<SceneObject> refParent(parent), refChild(child);
    Ref<Recorder> refComp(child->GetComponent<Recorder>());
    engine.Frame();
    Take();
    // Counted while everything is alive and just before the destroy, so the difference covers this
    // tree alone.
    const uint64_t before = LiveObjectCount();
    Destroy(parent);
    EXPECT_TRUE(refParent);  // still there until the end of the frame
    engine.Frame();
    // The doomed tree still gets its full frame. Teardown then goes in two passes, parent first:
    // both OnDisable hooks run before the first OnDestroy.
    EXPECT_EQ(Take(), (Log{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                           "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refComp);
    EXPECT_TRUE(refComp == nullptr);
    EXPECT_EQ(LiveObjectCount(), before - 6);  // two objects, two transforms, two recorders
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    SceneObject* obj = SceneObject::Create("a");
    Ref<SceneObject> ref(obj);
    Destroy(obj, 0.5f);
    // Stops 0.05 s short of the delay; the next run ends at 0.55 s, 0.05 s past it. The margins
    // keep the result independent of the exact frame on which the delay expires.
    engine.RunSeconds(0.45f);
    EXPECT_TRUE(ref);
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    struct NeedsField : Component {
        int field = 0;
        // Starts at -1 so that an Awake that came too early would be noticed: it would copy the
        // default field and leave 0.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = field; }
    };
    NeedsField* c = nullptr;
    {
        BuildScope scope;
        SceneObject* obj = SceneObject::Create("a");
        c = obj->AddComponent<NeedsField>();
        c->field = 7;
        EXPECT_EQ(c->seenInAwake, -1);
    }
    EXPECT_EQ(c->seenInAwake, 7);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    SceneObject* obj = SceneObject::Create("a");
    auto* r = obj->AddComponent<Recorder>(&log, "a");
    engine.Frame();
    Take();
    // The callback runs in every Update of "a"; without this flag the next frame would create a
    // second "b" and spoil the expected log.
    bool added = false;
    r->onUpdate = [&] {
        if (added) return;
        added = true;
        SceneObject::Create("b")->AddComponent<Recorder>(&log, "b");
    };
    engine.Frame();
    // "b" wakes in the middle of a's Update, yet gets neither Start nor LateUpdate in this frame.
    // In the next one its Start comes ahead of both Updates.
    EXPECT_EQ(Take(), (Log{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    engine.Frame();
    EXPECT_EQ(Take(), (Log{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Plain overrides no hook, so after one frame none of the ten components may still take up a place
// in the update list.
TEST_F(LifecycleTest, ComponentsWithoutHooksLeaveTheUpdateList) {
    struct Plain : Component {};
    for (int i = 0; i < 10; ++i) SceneObject::Create("x")->AddComponent<Plain>();
    engine.Frame();
    EXPECT_EQ(engine.UpdateListSize(), 0u);
}

TEST_F(LifecycleTest, MessagesReachRegisteredHandlers) {
    struct Breakable : Component {
        float got = 0;
        void Awake() override {
            // Registered in Awake, which AddComponent runs, so the handler is in place before the
            // first SendMessage. any_cast needs the exact type: the sender must pass a float such
            // as 2.5f, since a double would throw.
            RegisterMessage("Shatter", [this](const std::any& a) { got = std::any_cast<float>(a); });
        }
    };
    SceneObject* obj = SceneObject::Create("glass");
    auto* b = obj->AddComponent<Breakable>();
    EXPECT_TRUE(obj->SendMessage("Shatter", 2.5f));
    EXPECT_FLOAT_EQ(b->got, 2.5f);
    EXPECT_FALSE(obj->SendMessage("Split", {}, SendMessageOptions::DontRequireReceiver));
}

TEST_F(LifecycleTest, TemplatesBuildFreshTreesAndFindLooksThemUp) {
    // The factory must pass on the parent it is given, which is null here, and return the root of
    // the tree it built.
    engine.Templates().Register("Thing", [](Transform* parent) {
        SceneObject* root = SceneObject::Create("Thing", parent);
        SceneObject::Create("Part", &root->GetTransform());
        return root;
    });
    SceneObject* a = Resources::Instantiate("Thing");
    SceneObject* b = Resources::Instantiate("Thing");
    // ASSERT rather than EXPECT, because the lines below dereference both pointers.
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a->GetTransform().Find("Part"), nullptr);
    // Both trees match this path; the lookup is expected to give the part of the one created
    // first.
    EXPECT_EQ(FindObject("Thing/Part"), &a->GetTransform().Find("Part")->Owner());
    EXPECT_EQ(Resources::Instantiate("Nope"), nullptr);
}

TEST_F(LifecycleTest, FocusAndPauseReachLiveComponents) {
    struct Listener : Component {
        std::vector<std::string> events;
        void OnApplicationFocus(bool f) override { events.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
    };
    auto* l = SceneObject::Create("l")->AddComponent<Listener>();
    // Notices sent between frames are held and then delivered in the order they were sent, focus
    // before pause.
    engine.NotifyFocus(false);
    engine.NotifyPause(true);
    EXPECT_TRUE(l->events.empty());  // delivered at the next frame
    engine.Frame();
    EXPECT_EQ(l->events, (std::vector<std::string>{"blur", "pause"}));
}

}  // namespace
}  // namespace tb
