/*
 * Checks particle counts, motion, bursts, death bursts and the built mesh on the null render
 * device. Each test sets up the engine fixture first, then takes a quiet, seeded system from
 * MakeSystem and switches on just the features it needs. Time moves either through the engine's
 * frames, 1/60 s each, or through direct Simulate calls, whose exact steps let the expected values
 * be worked out by hand. Particles are read back by index, so several checks also depend on the
 * order of emission.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/ScopedLogCapture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/tests/RenderTestScene.h"

namespace tb {
namespace {

// With the rate at 0, particles come only from what a test adds: Emit, bursts or a new rate. The
// speed is a range from 1 to 3, so a test that needs exact motion must override it. The scope has
// to be declared before the component is added and ends on return, so whatever a test sets
// afterwards comes after the build.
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
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // One frame more than the 60 that make up the 1 s lifetime, so that even a particle born just
    // before Stop has expired.
    f.engine.RunFrames(61);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, BurstsFireAtTheirTimesAndAgainEachLoop) {
    test::NullRenderFixture f;
    auto* ps = MakeSystem();
    ps->duration = 1.0f;
    ps->startLifetime = 10.0f;
    // Each burst reads as time, count, cycles, interval. The second gives 3 particles at 0.5 s and
    // 3 more at 0.6 s. The clock below stands at 0.01, 0.51, 0.61 and 1.11 s, which gives 5, 8, 11
    // and 16; the 10 s lifetime keeps deaths out of the sums.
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
    // The 13 particles over the cap are dropped, and the seven already made stay.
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
    // Compared index by index and exactly, so equal seeds must give the same order as well as the
    // same values.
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
    // A box of no size starts the particle exactly at the origin, and with no start speed gravity
    // alone moves it.
    ps->shapeBoxSize = Vector3::zero();
    ps->Emit(1);
    ps->Simulate(0.5f);
    const auto& p = ps->Particles().front();
    // The velocity is updated before the position: one 0.5 s step gives -9.81 × 0.5 = -4.905, then
    // -4.905 × 0.5 = -2.45. The exact fall would be half that, so cutting this Simulate call into
    // smaller steps would break the expected value.
    EXPECT_NEAR(p.position.y, -9.81f * 0.25f, 0.05f);
    // Start size 2 × multiplier 0.5 × the curve's 0.5 at half the lifetime.
    EXPECT_NEAR(p.size, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST(ParticleSystem, NonLoopingSystemStopsAfterItsDuration) {
    test::NullRenderFixture f;
    auto* ps = MakeSystem();
    ps->looping = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 10;
    // 40 frames are about 0.67 s, past the 0.5 s duration but short of the 1 s lifetime, so the 10
    // × 0.5 = 5 particles emitted are still there.
    f.engine.RunFrames(40);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_NEAR(ps->ParticleCount(), 5, 1);
}

TEST(ParticleSystem, SpinAndDampingActOverLifeWhateverTheFrameRate) {
    test::NullRenderFixture f;
    auto* coarse = MakeSystem();
    auto* fine = MakeSystem();
    for (auto* ps : {coarse, fine}) {
        ps->startSpeed = 10.0f;
        ps->damping = 2.0f;
        ps->rotationOverLifetime = 90.0f;
        ps->shape = ParticleSystem::Shape::Box;
        ps->Emit(1);
    }
    coarse->Simulate(0.5f);
    for (int i = 0; i < 30; ++i) fine->Simulate(0.5f / 30);
    for (auto* ps : {coarse, fine}) {
        const auto& p = ps->Particles().front();
        // Damping is exponential: 10 × e^(-2 × 0.5), about 3.68, whether in one step or thirty.
        // Taking off speed × damping × step instead would stop the coarse system dead, as 2 × 0.5
        // = 1.
        EXPECT_NEAR(p.velocity.Magnitude(), 10.0f * std::exp(-1.0f), 1e-3f);
        // The setting is in degrees per second but the particle holds radians: 90 × 0.5 s = 45
        // degrees.
        EXPECT_NEAR(p.rotation, 45.0f * Mathf::Deg2Rad, 1e-4f);
    }
}

TEST(ParticleSystem, EmitsAtAPointWithPerCallOverrides) {
    test::NullRenderFixture f;
    auto* ps = MakeSystem();
    ps->shape = ParticleSystem::Shape::Sphere;
    ps->shapeRadius = 0.5f;
    ps->GetTransform().SetPosition({1, 0, 0});
    const Vector3 hit(5, 2, 0);
    // Emission order fixes the indices checked below: 0 to 3 from this call, 4 and 5 from the
    // next, 6 from the plain Emit.
    ps->Emit({.position = hit, .color = Color(1, 0, 0, 1), .size = 0.3f}, 4);
    ps->Emit({.position = hit, .applyShapeToPosition = false, .velocity = Vector3(0, 3, 0), .lifetime = 9.0f},
             2);
    ps->Emit(1);
    ASSERT_EQ(ps->ParticleCount(), 7);
    const auto& all = ps->Particles();
    for (int i = 0; i < 4; ++i) {
        // Local space: around the hit point as the object sees it, spread by the shape.
        EXPECT_LE(Vector3::Distance(all[i].position, hit - Vector3(1, 0, 0)), 0.5f + 1e-5f);
        EXPECT_EQ(all[i].color, Color(1, 0, 0, 1));
        EXPECT_EQ(all[i].size, 0.3f);
    }
    // Without the shape's offset the position is exact: world (5, 2, 0) less the object's (1, 0,
    // 0).
    EXPECT_EQ(all[4].position, Vector3(4, 2, 0));
    EXPECT_EQ(all[4].velocity, Vector3(0, 3, 0));
    EXPECT_EQ(all[4].lifetime, 9.0f);
    EXPECT_LE(all[6].position.Magnitude(), 0.5f + 1e-5f);  // a plain Emit stays at the object
    // The red given to the first call does not carry over to later ones.
    EXPECT_EQ(all[6].color, Color::white());
}

TEST(ParticleSystem, DeathBurstsLandWhereEachParticleDiedAndStopWithTheirSystem) {
    test::NullRenderFixture f;
    auto* rocket = MakeSystem(5);
    auto* sparks = MakeSystem(6);
    rocket->simulationSpace = sparks->simulationSpace = ParticleSystem::Space::World;
    rocket->startLifetime = 0.5f;
    sparks->startLifetime = 10.0f;
    sparks->startSpeed = 0.0f;
    sparks->shape = ParticleSystem::Shape::Box;
    // Sparks with no speed and no spread stay exactly where they are born, so their positions show
    // where the rockets died.
    sparks->shapeBoxSize = Vector3::zero();
    rocket->deathEmitters.push_back(
        {.system = sparks, .count = 5, .inheritColor = true, .inheritVelocity = 1});
    rocket->Emit({.position = Vector3(2, 0, 0),
                  .applyShapeToPosition = false,
                  .velocity = Vector3(0, 4, 0),
                  .color = Color(0, 1, 0, 1)},
                 1);
    rocket->Emit({.position = Vector3(-2, 0, 0), .applyShapeToPosition = false, .velocity = Vector3(0, 0, 0)},
                 1);
    rocket->Simulate(0.25f);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    // The clock reaches 0.55 s, past the 0.5 s lifetime, so both rockets die within this step.
    rocket->Simulate(0.3f);
    EXPECT_EQ(rocket->ParticleCount(), 0);
    ASSERT_EQ(sparks->ParticleCount(), 10);
    const auto& s = sparks->Particles();
    // The rocket moves for the whole step in which it dies, so the burst lands at 4 × 0.55 = 2.2
    // and not at 4 × 0.5 = 2.
    EXPECT_NEAR(s[0].position.y, 4 * 0.55f, 1e-4f);
    EXPECT_NEAR(s[0].position.x, 2, 1e-4f);
    EXPECT_EQ(s[0].color, Color(0, 1, 0, 1));
    EXPECT_NEAR(s[0].velocity.y, 4, 1e-4f);  // inherited
    // Sparks 5 to 9 come from the second rocket, which was given no colour and so passes on white.
    EXPECT_NEAR(s[5].position.x, -2, 1e-4f);
    EXPECT_EQ(s[5].color, Color::white());

    // A system that would burst into itself would fill up for good: that link is skipped.
    ScopedLogCapture logs;
    auto* self = MakeSystem(8);
    self->startLifetime = 0.1f;
    self->deathEmitters.push_back({.system = self, .count = 2});
    self->Emit(1);
    for (int i = 0; i < 20; ++i) self->Simulate(0.1f);
    EXPECT_EQ(self->ParticleCount(), 0);
    // The warning is logged once, not on each of the 20 steps.
    EXPECT_EQ(logs.Count(LogLevel::Warning, "cannot burst into itself"), 1u);

    // A destroyed sub-emitter is skipped.
    Destroy(&sparks->Owner());
    // The rocket still lists the sparks among its death emitters; the frame lets the destruction
    // go through before the next rockets die.
    f.engine.RunFrames(1);
    rocket->Emit(3);
    rocket->Simulate(1.0f);
    EXPECT_EQ(rocket->ParticleCount(), 0);
}

TEST(ParticleSystem, BurstsOnDeathRepeatForTheSameSeeds) {
    test::NullRenderFixture f;
    auto run = [](uint32_t seed) {
        auto* a = MakeSystem(seed);
        auto* b = MakeSystem(seed + 1);
        a->startLifetime = {0.2f, 0.6f};
        b->shape = ParticleSystem::Shape::Sphere;
        a->deathEmitters.push_back({.system = b, .count = 3});
        a->Emit(5);
        // 40 frames are about 0.67 s, longer than the longest life of 0.6 s, so all five particles
        // die and leave 5 × 3 = 15. The oldest of those is then under 0.5 s old, well within its 1
        // s life.
        for (int i = 0; i < 40; ++i) {
            a->Simulate(1.0f / 60);
            b->Simulate(1.0f / 60);
        }
        std::vector<Vector3> out;
        for (const auto& p : b->Particles()) out.push_back(p.position);
        return out;
    };
    const auto first = run(21);
    EXPECT_EQ(first.size(), 15u);
    EXPECT_EQ(first, run(21));
    EXPECT_NE(first, run(31));
}

TEST(ParticleSystem, StretchedParticlesAndSheetFramesReachTheMesh) {
    test::NullRenderFixture f;
    auto* ps = MakeSystem();
    ps->renderMode = ParticleSystem::RenderMode::Stretched;
    ps->lengthScale = 2.0f;
    ps->velocityScale = 0.1f;
    ps->textureSheet = ParticleSystem::TextureSheet{.tilesX = 2, .tilesY = 2, .randomFrame = false};
    ps->startSize = 0.5f;
    ps->Emit({.position = Vector3::zero(), .applyShapeToPosition = false, .velocity = Vector3(10, 0, 0)}, 1);
    ps->Emit({.position = Vector3::zero(), .applyShapeToPosition = false, .velocity = Vector3::zero()}, 1);
    ps->Simulate(0.6f);  // lifetime 1: the last frame of the sheet but one is 0.5..0.75
    const Mesh& m = ps->BuiltMesh();
    // Four vertices for each particle, in emission order: 0 to 3 are the moving one, 4 to 7 the
    // still one. The normals carry the stretch vector, not a surface direction.
    ASSERT_EQ(m.VertexCount(), 8);
    // Length 0.5 × 2 + 10 × 0.1 = 2 along +x; a still particle is a plain billboard.
    EXPECT_NEAR(m.Normals()[0].x, 2.0f, 1e-4f);
    EXPECT_EQ(m.Normals()[4], Vector3::zero());
    // Age 0.6 of the lifetime × 4 tiles = 2.4, rounded down to 2. Tiles count from the top row, so
    // 0 and 1 lie above it.
    EXPECT_EQ(ps->Particles()[0].frame, 2);
    // Frame 2 is the bottom-left tile: u from 0, v from 0 up to 0.5.
    EXPECT_NEAR(m.UV()[2].x, 0.5f, 1e-6f);
    EXPECT_NEAR(m.UV()[2].y, 0.5f, 1e-6f);
    EXPECT_NEAR(m.UV()[0].y, 0.0f, 1e-6f);
    EXPECT_GE(ps->GetBounds().extents.x, 2.0f);
}

}  // namespace
}  // namespace tb
