/*
 * Loads a one-shot effect made of two particle systems, parent and child, and steps time to check
 * that the object outlives the shorter system and goes after the longer one.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "toys/kit/SpentEffect.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

TEST(SpentEffect, AnEffectGoesOnlyOnceItsLastParticleOfEverySystemHasDied) {
    ToySceneHarness toy;
    tb::Ref<tb::SceneObject> effect;
    toy.Load("effect", [&](tb::Scene&) {
        effect = tb::SceneObject::Create("Flash");
        auto add = [](tb::SceneObject& o, float life) {
            auto* p = o.AddComponent<tb::ParticleSystem>();
            p->looping = false;
            p->duration = 0.05f;
            // With no steady rate the burst at time 0 is the sole source, so a system is empty
            // once one lifetime has passed.
            p->rateOverTime = 0.0f;
            p->bursts = {{.time = 0.0f, .count = 5}};
            p->startLifetime = life;
        };
        add(*effect, 0.3f);
        tb::SceneObject* ring = tb::SceneObject::Create("Ring");
        ring->GetTransform().SetParent(&effect->GetTransform());
        add(*ring, 0.8f);
        effect->AddComponent<SpentEffect>();
    });
    // 0.5 s lies between the lifetimes of 0.3 and 0.8 s; the next step reaches 1.0 s, past both.
    toy.StepSeconds(0.5f);
    EXPECT_TRUE(effect) << "the ring's particles still fly";
    toy.StepSeconds(0.5f);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace toykit
