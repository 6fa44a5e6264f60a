/*
 * Checks that a burst system emits its set count once when played, and that without a count it
 * shows just what Emit asks for. BurstScene keeps a plain pointer into the scene it loads, so the
 * pointer is good only while that scene lives.
 */
#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "toys/kit/build/OneShotBurst.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

// The system is built in a scene and read after a few frames, so what it did is what a player sees.
struct BurstScene {
    ToySceneHarness toy;
    tb::ParticleSystem* burst = nullptr;

    explicit BurstScene(const OneShotBurstOptions& options) {
        toy.Load("burst", [&](tb::Scene&) {
            Obj o("Burst");
            burst = AddOneShotBurst(o, options);
            // Particles live 3 s, longer than the steps below, and have no speed of their own, so
            // counts and positions hold until they are checked.
            burst->startLifetime = 3.0f;
            burst->startSpeed = 0.0f;
        });
    }
};

TEST(OneShotBurst, EmitsNothingUntilPlayedThenItsCountOnceAndNoMore) {
    BurstScene scene({.shapeRadius = 0.3f, .count = 12, .duration = 0.2f});
    scene.toy.StepSeconds(0.5f);
    EXPECT_EQ(scene.burst->ParticleCount(), 0) << "no play on awake, no steady rate";
    scene.burst->Play();
    scene.toy.StepSeconds(1.0f);
    EXPECT_EQ(scene.burst->ParticleCount(), 12) << "one burst, and the play does not loop";
}

TEST(OneShotBurst, WithoutACountOnlyTheToysEmitsAppearAndStayWhereTheyWereBorn) {
    BurstScene scene({.shape = tb::ParticleSystem::Shape::Cone, .shapeRadius = 0.0f});
    scene.burst->Play();
    scene.toy.StepSeconds(0.5f);
    EXPECT_EQ(scene.burst->ParticleCount(), 0);
    EXPECT_FLOAT_EQ(scene.burst->duration, 5.0f) << "the system's own";
    scene.burst->Emit(5);
    // Moves the emitter after the birth: particles still near x = 0 show that they are not carried
    // along with it.
    scene.burst->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    scene.toy.StepSeconds(0.1f);
    ASSERT_EQ(scene.burst->ParticleCount(), 5);
    for (const auto& particle : scene.burst->Particles()) EXPECT_NEAR(particle.position.x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace toykit
