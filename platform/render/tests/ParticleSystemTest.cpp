/*
 * Runs particle systems on the null renderer and checks how many particles live, where they are
 * and when emission ends. MakeSystem builds a system that emits nothing by itself, and the tests
 * then set the properties they need. Time moves either through engine frames or through Simulate
 * on the system itself, with steps chosen so that the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/render/tests/RenderTestScene.h"

namespace tb {
namespace {

ParticleSystem* MakeSystem(uint32_t seed = 42) {
    BuildScope scope;  // settings are in place before Awake, as a scene builder would set them
    auto* ps = SceneObject::Create("PS")->AddComponent<ParticleSystem>();
    ps->randomSeed = seed;
    ps->rateOverTime = 0;
    ps->startLifetime = 1.0f;
    ps->startSpeed = {1.0f, 3.0f};
    return ps;
}

TEST(ParticleSystem, EmitsAtTheRateAndParticlesDieAtTheirLifetime) {
    test::NullRenderFixture f;
    auto* ps = MakeSystem();
    ps->rateOverTime = 30;
    f.engine.RunFrames(30);  // half a second at 1/60 s
    EXPECT_NEAR(ps->ParticleCount(), 15, 1);
    f.engine.RunFrames(60);  // lifetime 1 s: the count settles at rate × lifetime
    EXPECT_NEAR(ps->ParticleCount(), 30, 1);
    // Stop ends emission but leaves the living particles, so the system is alive without playing.
    // 61 frames outlast the 1 s lifetime of the youngest one.
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    f.engine.RunFrames(61);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, BurstsFireAtTheirTimesAndAgainEachLoop) {
    test::NullRenderFixture f;
    auto* ps = MakeSystem();
    ps->duration = 1.0f;
    ps->startLifetime = 10.0f;
    // The second burst fires 3 particles twice, 0.1 s apart. At 0.01, 0.51, 0.61 and 1.11 s the
    // totals are 5, 8, 11 and 16, and the 10 s lifetime keeps deaths out of them.
    ps->bursts = {{0.0f, 5, 1, 0.01f}, {0.5f, 3, 2, 0.1f}};
    ps->Simulate(0.01f);
    EXPECT_EQ(ps->ParticleCount(), 5);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 8);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 11);
    ps->Simulate(0.5f);  // wraps into the second loop: the burst at 0 fires again
    EXPECT_EQ(ps->ParticleCount(), 16);
}

TEST(ParticleSystem, MaxParticlesCapsEmission) {
    test::NullRenderFixture f;
    auto* ps = MakeSystem();
    ps->maxParticles = 7;
    ps->Emit(20);
    EXPECT_EQ(ps->ParticleCount(), 7);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST(ParticleSystem, SameSeedGivesTheSameParticles) {
    test::NullRenderFixture f;
    auto* a = MakeSystem(9);
    auto* b = MakeSystem(9);
    auto* c = MakeSystem(10);
    for (auto* ps : {a, b, c}) {
        ps->Emit(10);
        ps->Simulate(0.25f);
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
    EXPECT_NE(a->Particles()[0].position, c->Particles()[0].position);
}

TEST(ParticleSystem, GravityAndOverLifetimeCurvesApply) {
    test::NullRenderFixture f;
    auto* ps = MakeSystem();
    ps->startSpeed = 0.0f;
    ps->startSize = 2.0f;
    ps->startSizeMultiplier = 0.5f;
    ps->gravityModifier = 1.0f;
    ps->simulationSpace = ParticleSystem::Space::World;
    ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    ps->colorOverLifetime = Gradient::Between(Color::white(), Color(1, 1, 1, 0));
    ps->shape = ParticleSystem::Shape::Box;
    ps->shapeBoxSize = Vector3::zero();
    ps->Emit(1);
    ps->Simulate(0.5f);
    const auto& p = ps->Particles().front();
    // The expected drop is g × t², about 2.45 after 0.5 s: what a single step gives when the
    // velocity is updated before the position.
    EXPECT_NEAR(p.position.y, -9.81f * 0.25f, 0.05f);
    // The start size is 2 × 0.5 = 1, and halfway through the 1 s lifetime the curve has fallen to
    // 0.5.
    EXPECT_NEAR(p.size, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST(ParticleSystem, NonLoopingSystemStopsAfterItsDuration) {
    test::NullRenderFixture f;
    auto* ps = MakeSystem();
    ps->looping = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 10;
    f.engine.RunFrames(40);
    EXPECT_FALSE(ps->IsPlaying());
    // 0.5 s at 10 per second gives 5, and after 40 frames, about 0.67 s, none has reached its 1 s
    // lifetime.
    EXPECT_NEAR(ps->ParticleCount(), 5, 1);
}

}  // namespace
}  // namespace tb
