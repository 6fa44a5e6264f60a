/*
 * Runs a small three-state animator on a scene with the null renderer and checks how its states
 * change and what its tracks write. The fixture builds an object with a child that has a mesh,
 * then adds one transition of each kind: trigger, end of state, bool and float. The tests step
 * engine frames, because conditions set on the animator are looked at when a frame runs. The last
 * test checks animation curves alone.
 */
#include <gtest/gtest.h>

#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/tests/RenderTestScene.h"

namespace tb {
namespace {

class AnimatorTest : public testing::Test {
protected:
    // Declared first, so the engine exists before the objects below are made and outlives the
    // material.
    test::NullRenderFixture f;
    SceneObject* obj = SceneObject::Create("Toy");
    Animator* anim = obj->AddComponent<Animator>();
    std::shared_ptr<Material> shared = Material::Create("Standard");

    void SetUp() override {
        SceneObject* child = SceneObject::Create("Lid", &obj->GetTransform());
        child->AddComponent<MeshFilter>()->SetSharedMesh(ProceduralMesh::Box());
        child->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
        Animator::State idle{"Idle", 1.0f, true, {}, {}};
        Animator::State open{"Open", 0.5f, false, {}, {}};
        // Both tracks run over the state's whole 0.5 seconds: height from 0 to 2 and glossiness
        // from 0 to 1.
        open.transformTracks.push_back(
            {"Lid", Animator::TransformProperty::PositionY, AnimationCurve::Linear(0, 0, 0.5f, 2)});
        open.materialTracks.push_back({"Lid", "_Glossiness", -1, AnimationCurve::Linear(0, 0, 0.5f, 1)});
        Animator::State closed{"Closed", 1.0f, true, {}, {}};
        anim->AddState(idle);
        anim->AddState(open);
        anim->AddState(closed);
        anim->AddTransition({"Idle", "Open", "open"});
        // With no condition set, this one is taken when Open, which does not loop, reaches its
        // end.
        Animator::Transition whenDone;
        whenDone.from = "Open";
        whenDone.to = "Closed";
        anim->AddTransition(whenDone);
        // Leaving from empty makes it apply in any state.
        Animator::Transition anyOnBool;
        anyOnBool.to = "Idle";
        anyOnBool.boolName = "reset";
        anim->AddTransition(anyOnBool);
        Animator::Transition onFloat;
        onFloat.from = "Idle";
        onFloat.to = "Closed";
        onFloat.floatName = "pressure";
        // The test below stays in Idle at 0.5 and leaves it at 0.9.
        onFloat.threshold = 0.8f;
        anim->AddTransition(onFloat);
    }
    Transform& Lid() { return *obj->GetTransform().Find("Lid"); }
};

TEST_F(AnimatorTest, TriggerMovesOnAndIsConsumed) {
    f.engine.Frame();
    EXPECT_EQ(anim->CurrentState(), "Idle");
    anim->SetTrigger("open");
    f.engine.Frame();
    EXPECT_EQ(anim->CurrentState(), "Open");
    EXPECT_FALSE(anim->IsTriggerSet("open"));
    // Halfway through Open, so the height is near 1 and the glossiness near 0.5. The tolerance
    // allows for time moving in whole frames.
    f.engine.RunSeconds(0.25f);
    EXPECT_NEAR(Lid().LocalPosition().y, 1.0f, 0.1f);
    auto* r = Lid().GetComponent<MeshRenderer>();
    EXPECT_NEAR(r->SharedMaterial()->GetFloat("_Glossiness"), 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glossiness"), 0.5f) << "default untouched: tracks write the instance";
    // That makes about 0.55 seconds in all, just past the end of Open. Closed has no tracks, so
    // the lid keeps its last height of 2.
    f.engine.RunSeconds(0.3f);
    EXPECT_EQ(anim->CurrentState(), "Closed") << "a state that does not loop moves on at its end";
    EXPECT_NEAR(Lid().LocalPosition().y, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, BoolFromAnyStateAndFloatConditions) {
    f.engine.Frame();
    anim->SetFloat("pressure", 0.5f);
    f.engine.Frame();
    EXPECT_EQ(anim->CurrentState(), "Idle");
    anim->SetFloat("pressure", 0.9f);
    f.engine.Frame();
    EXPECT_EQ(anim->CurrentState(), "Closed");
    // Lowered first, or the float condition would still hold once the animator is back in Idle.
    anim->SetFloat("pressure", 0.0f);
    anim->SetBool("reset", true);
    f.engine.Frame();
    EXPECT_EQ(anim->CurrentState(), "Idle");
    // "Any state" does not re-enter the state it leads to, so Idle keeps running.
    f.engine.RunFrames(3);
    EXPECT_GT(anim->StateTime(), 0.0f);
}

// Play takes effect at once, without a frame in between, and an unknown name leaves the current
// state as it was.
TEST_F(AnimatorTest, PlayJumpsAndUnknownStatesAreIgnored) {
    anim->Play("Closed");
    EXPECT_EQ(anim->CurrentState(), "Closed");
    anim->Play("Nowhere");
    EXPECT_EQ(anim->CurrentState(), "Closed");
}

// Outside the keys the nearest end value holds. The line from (0, 0) to (2, 4) gives 1 at 0.5, and
// a curve without keys gives 0.
TEST(AnimationCurve, SmoothPassesThroughKeysAndHoldsAtTheEnds) {
    const AnimationCurve c({{0, 0}, {1, 2}, {2, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(5), 0);
    EXPECT_GT(c.Evaluate(0.5f), 0.5f);
    EXPECT_LT(c.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0.0f);
}

}  // namespace
}  // namespace tb
