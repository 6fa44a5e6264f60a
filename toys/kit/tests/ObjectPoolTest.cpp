/*
 * Tests a pool that hands out objects built from a prefab, takes them back inactive and reset, and
 * hands them out again. The fixture's constructor loads a scene whose "Toy" object holds the pool,
 * so each test starts with an empty one, and resets counts the onReset calls. The tests check that
 * a release undoes changes, ends tweens and timed calls, and is refused for an object that is idle
 * or foreign. Delayed releases and a scene change are covered too.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/TransformTweens.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

// What a pooled object's own component would keep from one use to the next.
class Marker : public tb::Component {
public:
    // Rises when the object is enabled, so a Get, Release, Get cycle leaves it at 2.
    int wakes = 0;
    bool lateCallFired = false;
    void OnEnable() override { ++wakes; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ToySceneHarness toy;
    int resets = 0;

    ObjectPoolTest() {
        toy.Load("pool", [this](tb::Scene&) {
            tb::SceneObject* holder = tb::SceneObject::Create("Toy");
            auto* pool = holder->AddComponent<ObjectPool>();
            pool->prefab = tb::Prefab([](tb::Transform* parent) {
                tb::SceneObject* o = tb::SceneObject::Create("Crack", parent);
                // A scale other than one, so a reset to the prefab's own scale can be told from a
                // reset to the default.
                o->GetTransform().SetLocalScale(tb::Vector3::one() * 0.5f);
                o->AddComponent<Marker>();
                o->AddComponent<tb::SphereCollider>();
                o->AddComponent<tb::Rigidbody>()->SetUseGravity(false);
                return o;
            });
            pool->onReset = [this](tb::SceneObject&) { ++resets; };
        });
    }
    ObjectPool& Pool() { return *tb::FindObject("Toy")->GetComponent<ObjectPool>(); }
};

TEST_F(ObjectPoolTest, AReleasedObjectIsInactiveResetAndTheNextGetReusesIt) {
    tb::SceneObject* crack = Pool().Get({1.0f, 2.0f, 3.0f});
    ASSERT_NE(crack, nullptr);
    EXPECT_TRUE(crack->ActiveSelf());
    EXPECT_EQ(crack->GetTransform().Position(), tb::Vector3(1.0f, 2.0f, 3.0f));
    // Changes scale, parent and velocity, which the release below has to put back.
    crack->GetTransform().SetLocalScale(tb::Vector3::one() * 4.0f);
    crack->GetTransform().SetParent(&tb::FindObject("Toy")->GetTransform());
    crack->GetComponent<tb::Rigidbody>()->SetVelocity({5.0f, 0.0f, 0.0f});

    EXPECT_TRUE(Pool().Release(crack));
    EXPECT_FALSE(crack->ActiveSelf());
    EXPECT_EQ(crack->GetTransform().LocalScale(), tb::Vector3::one() * 0.5f) << "the prefab's scale";
    EXPECT_EQ(crack->GetTransform().Parent(), nullptr) << "the parent it was made under";
    EXPECT_EQ(crack->GetComponent<tb::Rigidbody>()->Velocity(), tb::Vector3::zero());
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(Pool().Release(crack)) << "a second release is refused";
    EXPECT_EQ(resets, 1);

    EXPECT_EQ(Pool().Get({0.0f, 0.0f, 1.0f}), crack);
    EXPECT_EQ(crack->GetComponent<Marker>()->wakes, 2);
    tb::SceneObject* second = Pool().Get();
    EXPECT_NE(second, crack);
    EXPECT_EQ(Pool().Count(), 2u);
    EXPECT_EQ(Pool().InUseCount(), 2u);
}

TEST_F(ObjectPoolTest, ReleaseAllGivesBackOnlyWhatIsInUse) {
    tb::SceneObject* a = Pool().Get();
    tb::SceneObject* b = Pool().Get();
    Pool().Get();
    ASSERT_TRUE(Pool().Release(b));
    // b is already back, so two of the three objects are released here, and resets ends at 1 + 2 =
    // 3.
    EXPECT_EQ(Pool().ReleaseAll(), 2u);
    EXPECT_EQ(Pool().InUseCount(), 0u);
    EXPECT_EQ(Pool().Count(), 3u);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(Pool().ReleaseAll(), 0u);
}

TEST_F(ObjectPoolTest, PrewarmFillsThePoolWithIdleObjectsAndLeavesThoseInUseAlone) {
    tb::SceneObject* out = Pool().Get();
    Pool().Release(Pool().Get());
    // The target counts objects in use as well as idle ones: one out and one idle make 2, so two
    // more reach 4, of which 3 are idle.
    EXPECT_EQ(Pool().Prewarm(4), 2u);
    EXPECT_EQ(Pool().Count(), 4u);
    EXPECT_EQ(Pool().IdleCount(), 3u);
    EXPECT_TRUE(out->ActiveSelf());
    EXPECT_EQ(Pool().Prewarm(3), 0u);
    // Three of these Gets use up the idle objects; the fourth has to make a new one.
    for (int i = 0; i < 4; ++i) Pool().Get();
    EXPECT_EQ(Pool().Count(), 5u) << "only the fifth at once is made in play";
}

TEST_F(ObjectPoolTest, NothingFromAnObjectsLastUseReachesItsNextOne) {
    tb::SceneObject* crack = Pool().Get();
    // A fade that would still be running, and a timed call that would still be due.
    tb::Tweens::Scale(crack->GetTransform(), 0.0f, 4.0f);
    Marker* marker = crack->GetComponent<Marker>();
    marker->CallLater("late", 1.0f, [marker] { marker->lateCallFired = true; });
    toy.StepSeconds(0.5f);
    Pool().Release(crack);
    ASSERT_EQ(Pool().Get(), crack);
    // By now 0.5 + 2 = 2.5 s have passed, beyond the call's 1 s but short of the fade's 4 s, so
    // either would show here if it had survived the release.
    toy.StepSeconds(2.0f);
    EXPECT_EQ(crack->GetTransform().LocalScale(), tb::Vector3::one() * 0.5f) << "the old fade was killed";
    EXPECT_FALSE(marker->lateCallFired) << "the old timed call was cancelled";
}

TEST_F(ObjectPoolTest, ADelayedReleaseRunsOnTheGameClockAndOnlyForTheUseItWasMadeFor) {
    tb::SceneObject* bulb = Pool().Get();
    Pool().ReleaseAfter(bulb, 4.0f);
    tb::Time::SetTimeScale(0.5f);
    toy.StepSeconds(2.5f);  // 1.25 s of game time
    EXPECT_TRUE(bulb->ActiveSelf());
    tb::Time::SetTimeScale(1.0f);
    // Smashed early, then thrown again: the first throw's release must not cut the second short.
    Pool().Release(bulb);
    ASSERT_EQ(Pool().Get(), bulb);
    // The first use's clock would now read 1.25 + 3 = 4.25 s, past its 4 s delay, so a release not
    // tied to that use would fire here.
    toy.StepSeconds(3.0f);
    EXPECT_TRUE(bulb->ActiveSelf()) << "the first use's release did not take the second use";
    Pool().ReleaseAfter(bulb, 1.0f);
    toy.StepSeconds(1.1f);
    EXPECT_FALSE(bulb->ActiveSelf());
    EXPECT_EQ(Pool().IdleCount(), 1u);
}

TEST_F(ObjectPoolTest, ForeignOrDestroyedObjectsAreNotPooledAndThePoolTakesItsObjectsWithIt) {
    tb::SceneObject* stranger = tb::SceneObject::Create("Stranger");
    EXPECT_FALSE(Pool().Release(stranger));
    EXPECT_TRUE(stranger->ActiveSelf());

    tb::SceneObject* first = Pool().Get();
    tb::Destroy(first);
    toy.Step();
    EXPECT_EQ(Pool().Count(), 0u);
    EXPECT_NE(Pool().Get(), nullptr) << "a destroyed object is replaced by a new one";

    tb::SceneObject* idle = Pool().Get();
    Pool().Release(idle);
    tb::Ref<tb::SceneObject> inUse(Pool().Get({}));
    tb::Ref<tb::SceneObject> resting(idle);
    ASSERT_TRUE(inUse && resting);
    tb::Destroy(tb::FindObject("Toy"));
    toy.Step();
    EXPECT_FALSE(inUse) << "objects in use go with the pool";
    EXPECT_FALSE(resting) << "idle ones too";
}

TEST_F(ObjectPoolTest, ASceneLoadLeavesNoPooledObjectBehind) {
    // A Ref turns false once its object is destroyed, so it can still be tested after the load,
    // when a raw pointer would dangle.
    tb::Ref<tb::SceneObject> crack(Pool().Get());
    Pool().ReleaseAfter(crack.Get(), 1.0f);
    toy.Load("next", [](tb::Scene&) {});
    // Runs past the 1 s delay, so a release still pending from the old scene would come due here.
    toy.StepSeconds(1.5f);
    EXPECT_FALSE(crack);
}

}  // namespace
}  // namespace toykit
