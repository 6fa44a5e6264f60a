/*
 * Checks how rigid bodies fall, sleep, answer forces, follow their transforms and stop at walls,
 * by running a small world for a counted number of fixed steps and comparing the outcome with
 * values worked out by hand. The fixtures join a gtest base with PhysicsWorldTest, whose helpers
 * create the floor, balls and boxes and advance the steps; the interpolation test builds its own
 * world with other options instead. A check made right after a call pins what takes effect at
 * once, while one made after Steps pins what the simulation does with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/testing/ParamName.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/tests/PhysicsTestKit.h"

namespace tb::test {
namespace {

// The expected values are derived from this step in seconds, so it has to equal the engine's fixed
// step.
constexpr float Dt = 0.02f;

// gtest constructs a new fixture for each test, so bodies and settings kept in the fixture are not
// shared between tests.
class BodyTest : public ::testing::Test, public PhysicsWorldTest {};

// ---- falling and resting -----------------------------------------------------------------------

class FreeFallTest : public ::testing::TestWithParam<float>, public PhysicsWorldTest {};

TEST_P(FreeFallTest, ReachesTheFloorAfterSqrtTwoHOverG) {
    const float h = GetParam();
    Floor();
    // The centre starts one radius above h, so the lowest point of the ball has exactly h to fall.
    SceneObject* ball = Ball({0.0f, h + 0.25f, 0.0f}, 0.25f, true);
    auto* log = ball->AddComponent<ContactLog>();
    // For h = 2 the fall lasts about 0.639 s, or 31.9 steps; rounding up and adding ten spare
    // steps gives 42.
    Steps(static_cast<int>(std::ceil(std::sqrt(2.0f * h / 9.81f) / Dt)) + 10);
    ASSERT_GT(log->firstEnterTime, 0.0f);
    // Contact is only noticed on a step, so the time may be off by up to one step.
    EXPECT_NEAR(log->firstEnterTime, std::sqrt(2.0f * h / 9.81f), Dt);
}

INSTANTIATE_TEST_SUITE_P(Heights, FreeFallTest, ::testing::Values(0.5f, 2.0f, 5.0f, 12.0f),
                         [](const auto& p) { return tb::test::ParamName("Height", p.param); });

TEST_F(BodyTest, BoxComesToRestWithoutSinkingAndSleepsAtExactlyZeroVelocity) {
    Floor();
    // With a half height of 0.5 the box starts 0.1 above its resting place, so it really lands
    // before it settles.
    SceneObject* box = Box({0.3f, 0.6f, -0.2f}, {1.0f, 1.0f, 1.0f}, true);
    auto* rb = box->GetComponent<Rigidbody>();
    Steps(150);
    EXPECT_TRUE(rb->IsSleeping());
    const Vector3 v = rb->Velocity(), w = rb->AngularVelocity();
    // Exact comparison is intended: a sleeping body must hold true zeros, not a small leftover
    // drift.
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
    EXPECT_EQ(w.x, 0.0f);
    EXPECT_EQ(w.y, 0.0f);
    EXPECT_EQ(w.z, 0.0f);
    EXPECT_NEAR(box->GetTransform().Position().y, 0.5f, 0.005f);

    rb->AddForce({0.0f, 50.0f, 0.0f}, ForceMode::Impulse);
    // The impulse has to wake the body by itself, before any step has run.
    EXPECT_FALSE(rb->IsSleeping());
    Steps(1);
    EXPECT_GT(box->GetTransform().Position().y, 0.55f);
}

TEST_F(BodyTest, TowerOfTenBoxesStandsAndSleeps) {
    Floor();
    std::vector<SceneObject*> tower;
    for (int k = 0; k < 10; ++k)
        tower.push_back(Box({0.0f, 0.25f + 0.5f * k, 0.0f}, {0.5f, 0.5f, 0.5f}, true));
    // Five simulated seconds, time for the whole stack to settle and for every box to fall asleep.
    Steps(250);
    for (int k = 0; k < 10; ++k) {
        const Vector3 p = tower[static_cast<size_t>(k)]->GetTransform().Position();
        EXPECT_NEAR(p.x, 0.0f, 0.05f) << k;              // it may lean a little, but it stands
        EXPECT_NEAR(p.y, 0.25f + 0.5f * k, 0.04f) << k;  // the stack settles by a few millimetres a box
        EXPECT_TRUE(tower[static_cast<size_t>(k)]->GetComponent<Rigidbody>()->IsSleeping()) << k;
    }
}

TEST_F(BodyTest, GravityFlagAndWorldGravity) {
    SceneObject* floating = Ball({0.0f, 5.0f, 0.0f}, 0.5f, true, "Floating");
    floating->GetComponent<Rigidbody>()->SetUseGravity(false);
    SceneObject* sideways = Ball({0.0f, 5.0f, 5.0f}, 0.5f, true, "Sideways");
    // Gravity now has no vertical part, so neither ball may change height: one ignores gravity,
    // the other is pulled along X only.
    Physics::SetGravity({2.0f, 0.0f, 0.0f});
    Steps(50);
    EXPECT_NEAR(floating->GetTransform().Position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(sideways->GetTransform().Position().y, 5.0f, 1e-5f);
    // Fifty steps of 0.02 s at 2 m/s² add up to 2 m/s.
    EXPECT_NEAR(sideways->GetComponent<Rigidbody>()->Velocity().x, 2.0f * 50 * Dt, 1e-4f);
}

// ---- forces --------------------------------------------------------------------------------------

struct ForceCase {
    ForceMode mode;
    // Chooses between a torque about Y, read back as spin, and a force along X, read back as
    // speed.
    bool torque;
    float expected;  // the change of speed (or of spin, rad/s) after one step
};

class ForceModeTest : public ::testing::TestWithParam<ForceCase>, public PhysicsWorldTest {};

// The enumerator's value is the index, so the names must stay in the order of ForceMode, and a new
// mode needs an entry here.
const char* ForceModeName(ForceMode mode) {
    constexpr const char* kNames[] = {"Force", "Acceleration", "Impulse", "VelocityChange"};
    return kNames[static_cast<int>(mode)];
}

// A ball of mass 2 and radius 0.5 (I = 0.4·m·r² = 0.2), no gravity or drag, pushed with 4 or
// turned with 1 for one step of 0.02 s.
TEST_P(ForceModeTest, OneStepChangesVelocityAsTheModeSays) {
    const ForceCase c = GetParam();
    SceneObject* ball = Ball({0.0f, 0.0f, 0.0f}, 0.5f, true);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetMass(2.0f);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    // The largest spin expected is 5 rad/s; a limit far above it keeps clamping out of the result.
    rb->SetMaxAngularVelocity(100.0f);
    Steps(1);
    if (c.torque) {
        rb->AddTorque({0.0f, 1.0f, 0.0f}, c.mode);
    } else {
        rb->AddForce({4.0f, 0.0f, 0.0f}, c.mode);
    }
    Steps(1);
    const float got = c.torque ? rb->AngularVelocity().y : rb->Velocity().x;
    EXPECT_NEAR(got, c.expected, 1e-4f);
}

// Force and Acceleration are scaled by the step, Impulse and VelocityChange are not; Force and
// Impulse are also divided by mass or inertia. In order the pushes give 0.04, 0.08, 2 and 4 m/s,
// the turns 0.1, 0.02, 5 and 1 rad/s.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, false, 4.0f * Dt / 2.0f},
                                           ForceCase{ForceMode::Acceleration, false, 4.0f * Dt},
                                           ForceCase{ForceMode::Impulse, false, 4.0f / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, false, 4.0f},
                                           ForceCase{ForceMode::Force, true, 1.0f * Dt / 0.2f},
                                           ForceCase{ForceMode::Acceleration, true, 1.0f * Dt},
                                           ForceCase{ForceMode::Impulse, true, 1.0f / 0.2f},
                                           ForceCase{ForceMode::VelocityChange, true, 1.0f}),
                         [](const auto& p) {
                             // Each mode occurs twice, and gtest requires distinct names, so the
                             // torque cases get a suffix.
                             return tb::test::ParamName(ForceModeName(p.param.mode),
                                                        p.param.torque ? "Torque" : "");
                         });

TEST_F(BodyTest, DragDividesVelocityByOnePlusDragTimesStep) {
    SceneObject* ball = Ball({0.0f, 0.0f, 0.0f}, 0.5f, true);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetDrag(50.0f);  // strong enough that Bullet's own formula would lose it in floats
    rb->SetAngularDrag(5.0f);
    rb->SetVelocity({10.0f, 0.0f, 0.0f});
    rb->SetAngularVelocity({0.0f, 0.0f, 2.0f});
    Steps(2);
    // The divisor is 1 + 50·0.02 = 2 per step, so two steps leave 10/4 = 2.5. A factor of 1 −
    // drag·step would already be zero here.
    EXPECT_NEAR(rb->Velocity().x, 10.0f / std::pow(1.0f + 50.0f * Dt, 2.0f), 1e-4f);
    // The same rule for spin: 2/1.1² is about 1.653.
    EXPECT_NEAR(rb->AngularVelocity().z, 2.0f / std::pow(1.0f + 5.0f * Dt, 2.0f), 1e-4f);
}

TEST_F(BodyTest, SpinNeverExceedsMaxAngularVelocity) {
    SceneObject* ball = Ball({0.0f, 0.0f, 0.0f}, 0.5f, true);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetAngularVelocity({0.0f, 50.0f, 0.0f});
    // No step has run yet, so the limit of 7 rad/s must already hold for a spin that was set
    // directly.
    EXPECT_NEAR(rb->AngularVelocity().Magnitude(), 7.0f, 1e-4f);
    // This push is about another axis than the present spin, so the limit has to apply to the
    // length of the whole vector and not to one component.
    rb->AddTorque({300.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    Steps(1);
    EXPECT_LE(rb->AngularVelocity().Magnitude(), 7.0f + 1e-4f);
}

TEST_F(BodyTest, ForceAtAnOffPointAlsoTurns) {
    SceneObject* ball = Ball({0.0f, 0.0f, 0.0f}, 0.5f, true);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    Steps(1);
    // +X at the top (+Y): r × F = (0, 0.5, 0) × (1, 0, 0) = (0, 0, −0.5).
    rb->AddForceAtPosition({1.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, ForceMode::Impulse);
    // An impulse shows in the velocity at once, without a step.
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-5f);
    // The inertia is 0.4·1·0.5² = 0.1, so the spin is −5 rad/s, which stays under the limit of 7.
    EXPECT_NEAR(rb->AngularVelocity().z, -0.5f / (0.4f * 0.25f), 1e-4f);
}

TEST_F(BodyTest, ExplosionPushesAwayWithLinearFallOff) {
    SceneObject* ball = Ball({1.0f, 0.0f, 0.0f}, 0.25f, true);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetMass(2.0f);
    Steps(1);
    rb->AddExplosionForce(10.0f, {0.0f, 0.0f, 0.0f}, 4.0f, 0.0f, ForceMode::Impulse);
    // The ball's centre is 1 m away with a reach of 4 m, which leaves three quarters of the push:
    // 10·0.75/2 = 3.75 m/s. The distance runs to the centre; measured to the surface, at 0.75 m,
    // the result would be larger.
    EXPECT_EQ(rb->Velocity(), Vector3(10.0f * (1.0f - 1.0f / 4.0f) / 2.0f, 0.0f, 0.0f));
    rb->AddExplosionForce(10.0f, {-5.0f, 0.0f, 0.0f}, 4.0f, 0.0f, ForceMode::Impulse);  // out of reach
    // The second blast is 6 m away. Without a cut-off its factor would be 1 − 6/4 = −0.5 and it
    // would pull the ball in.
    EXPECT_NEAR(rb->Velocity().x, 3.75f, 1e-5f);
}

TEST_F(BodyTest, SleepAndWakeUpOnRequest) {
    SceneObject* ball = Ball({0.0f, 0.0f, 0.0f}, 0.25f, true);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    // Putting a body to sleep also drops its velocity, so waking it later does not resume the old
    // motion.
    EXPECT_EQ(rb->Velocity(), Vector3::zero());
    Steps(5);
    EXPECT_NEAR(ball->GetTransform().Position().x, Dt, 1e-6f);  // asleep, it stays put
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(BodyTest, FrozenAxesDoNotMove) {
    SceneObject* ball = Ball({0.0f, 2.0f, 0.0f}, 0.5f, true);
    auto* rb = ball->GetComponent<Rigidbody>();
    // Set before the velocity and the torque, so both arrive at a body whose axes are already
    // frozen.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1.0f, 3.0f, 0.0f});
    rb->AddTorque({0.0f, 5.0f, 0.0f}, ForceMode::Impulse);
    Steps(10);
    // Both gravity and the upward 3 m/s act on the frozen axis, and neither may show.
    EXPECT_NEAR(ball->GetTransform().Position().y, 2.0f, 1e-6f);
    EXPECT_NEAR(ball->GetTransform().Position().x, 10 * Dt, 1e-4f);
    EXPECT_EQ(rb->AngularVelocity(), Vector3::zero());
}

// ---- being moved ---------------------------------------------------------------------------------

TEST_F(BodyTest, MovingTheTransformTeleportsTheBody) {
    SceneObject* ball = Ball({0.0f, 0.0f, 0.0f}, 0.5f, true);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    // Writing to the transform must move the body and keep its velocity: the next step carries it
    // on from the new place by 1·0.02 m.
    ball->GetTransform().SetPosition({5.0f, 5.0f, 5.0f});
    Steps(1);
    EXPECT_EQ(rb->Position(), Vector3(5.0f + Dt, 5.0f, 5.0f));
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-6f);
    rb->SetPosition({-3.0f, 0.0f, 0.0f});
    // Setting the position on the body itself can be read back without a step.
    EXPECT_EQ(rb->Position(), Vector3(-3.0f, 0.0f, 0.0f));
}

TEST_F(BodyTest, KinematicBodyFollowsMovePositionPushesAndTurnsDynamicInPlace) {
    Floor();
    SceneObject* pusher = Box({-2.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, true, "Pusher");
    auto* kinematic = pusher->GetComponent<Rigidbody>();
    kinematic->SetIsKinematic(true);
    SceneObject* ball = Ball({0.0f, 0.5f, 0.0f}, 0.5f, true);
    Steps(20);
    EXPECT_NEAR(pusher->GetTransform().Position().y, 0.5f, 1e-6f);  // no gravity for kinematic bodies
    for (int i = 1; i <= 50; ++i) {
        // Moves 0.04 m a step, or 2 m/s, and ends at x = 0 after 50 steps.
        kinematic->MovePosition({-2.0f + 0.04f * i, 0.5f, 0.0f});
        Steps(1);
    }
    EXPECT_NEAR(pusher->GetTransform().Position().x, 0.0f, 1e-5f);
    // The pusher's front face ends at x = 0.5, so a ball of radius 0.5 must have its centre near 1
    // or beyond; 5 cm of overlap is tolerated.
    EXPECT_GT(ball->GetTransform().Position().x, 0.95f);

    pusher->GetTransform().SetPosition({5.0f, 3.0f, 5.0f});
    kinematic->SetIsKinematic(false);
    Steps(25);
    // Half a second of free fall from 3 m covers about 1.2 m, so a height under 2 shows that
    // gravity took hold after the switch.
    EXPECT_LT(pusher->GetTransform().Position().y, 2.0f);
}

TEST(BodyInterpolationTest, TransformShowsThePoseBlendedBetweenTheLastTwoSteps) {
    PhysicsWorldTest world{EngineOptions{}};  // 1/60 s frames: fixed steps and frames do not line up
    SceneObject* ball = world.Ball({0.0f, 10.0f, 0.0f}, 0.5f, true);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
    world.Steps(3);
    // Holds the body's height at the last step seen, the starting end of the next blend.
    float before = rb->Position().y;
    int blended = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // Rounded, because the float quotient can land just below a whole number of steps.
        const int64_t stepsBefore = static_cast<int64_t>(std::lround(world.engine.Clock().fixedTime / Dt));
        world.engine.Frame();
        const int64_t stepsAfter = static_cast<int64_t>(std::lround(world.engine.Clock().fixedTime / Dt));
        // Six frames of 1/60 s equal five steps, so some frames run no step. Only a frame with
        // exactly one step has both ends of its blend known: the height noted before and the one
        // read now.
        if (stepsAfter == stepsBefore + 1) {
            const float now = rb->Position().y;
            const float alpha = world.engine.Clock().fixedAlpha;
            EXPECT_NEAR(ball->GetTransform().Position().y, before + (now - before) * alpha, 1e-4f);
            // Near 0 or 1 the blend is almost one of the two poses and proves little, so only
            // frames well between them count.
            if (alpha > 0.1f && alpha < 0.9f) ++blended;
            before = now;
        } else if (stepsAfter > stepsBefore) {
            // After several steps in one frame the next-to-last pose was not seen, so the frame is
            // not checked and only the starting point is renewed.
            before = rb->Position().y;
        }
    }
    // Keeps the test from passing without having met enough truly blended frames.
    EXPECT_GT(blended, 5);
}

// ---- shapes --------------------------------------------------------------------------------------

TEST_F(BodyTest, CollidersOnChildrenMakeOneBodyWithTheirCommonCentreOfMass) {
    Floor();
    SceneObject* dumbbell = SceneObject::Create("Dumbbell");
    dumbbell->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    auto* rb = dumbbell->AddComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        SceneObject* end = SceneObject::Create("End", &dumbbell->GetTransform());
        // The ends sit at x = −0.5 and 1.5, off centre on purpose: their midpoint, 0.5, differs
        // from the object's origin.
        end->GetTransform().SetLocalPosition({x + 0.5f, 0.0f, 0.0f});
        end->AddComponent<SphereCollider>()->SetRadius(0.5f);
    }
    Steps(1);
    // Given in the body's own space: y is 0 although the object is nearly 3 m up.
    EXPECT_EQ(rb->CenterOfMass(), Vector3(0.5f, 0.0f, 0.0f));
    Steps(200);
    EXPECT_NEAR(dumbbell->GetTransform().Position().y, 0.5f, 0.01f);
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(BodyTest, CollidersFollowTheLossyScale) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
    SceneObject* child = SceneObject::Create("Child", &parent->GetTransform());
    auto* box = child->AddComponent<BoxCollider>();
    auto* ball = child->AddComponent<SphereCollider>();
    ball->SetCenter({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(box->Bounds().Size(), Vector3(2.0f, 3.0f, 1.0f));
    // The centre offset is scaled per axis, so 1 becomes 2 along X.
    EXPECT_EQ(ball->Bounds().center, Vector3(2.0f, 0.0f, 0.0f));
    // A sphere stays round and takes the largest scale, 3, on every axis, which turns a diameter
    // of 1 into 3.
    EXPECT_EQ(ball->Bounds().Size(), Vector3(3.0f, 3.0f, 3.0f));
    parent->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Steps(1);
    // Shrinking the parent must reach the child's collider too, after one step.
    EXPECT_EQ(box->Bounds().Size(), Vector3(1.0f, 1.0f, 1.0f));
}

// A body that grows in (a prop popping in from nothing) must be hit at its full size: its colliders'
// shapes were kept at the first scale when the body was rebuilt for the new one.
TEST_F(BodyTest, ABodyThatGrowsIsHitAtItsNewSize) {
    for (const bool kinematic : {false, true}) {
        for (const bool hull : {false, true}) {
            SceneObject* o = SceneObject::Create("Prop");
            o->GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
            if (hull) {
                auto* mesh = o->AddComponent<MeshCollider>();
                mesh->SetConvex(true);
                mesh->SetSharedMesh(ProceduralMesh::Box());
            } else {
                o->AddComponent<BoxCollider>();
            }
            auto* body = o->AddComponent<Rigidbody>();
            body->SetIsKinematic(kinematic);
            body->SetUseGravity(false);
            // The body first lives at a hundredth of its size, so the shapes have to be rebuilt as
            // it grows.
            o->GetTransform().SetLocalScale(Vector3::one() * 0.01f);
            Steps(2);
            for (int i = 1; i <= 5; ++i) {
                o->GetTransform().SetLocalScale(Vector3::one() * (0.01f + 0.99f * static_cast<float>(i) / 5.0f));
                Steps(1);
            }
            RaycastHit hit;
            // The ray runs 0.35 off centre in X and Y, so it misses any box with a scale under
            // 0.7.
            EXPECT_TRUE(Physics::Raycast(Ray({0.35f, 10.35f, -5.0f}, {0, 0, 1}), 100.0f, hit))
                << (kinematic ? "kinematic " : "dynamic ") << (hull ? "hull" : "box");
            // The front face at full size is 5 − 0.5 = 4.5 away. At the fourth growth step, scale
            // 0.802, it would be 4.6, outside the tolerance, so a shape one step behind fails too.
            EXPECT_NEAR(hit.distance, 4.5f, 0.03f);
            Destroy(o);
            // The step lets the destroyed prop leave the world before the next variant appears in
            // the same place.
            Steps(1);
        }
    }
}

// ---- fast bodies ---------------------------------------------------------------------------------

struct FastCase {
    CollisionDetectionMode mode;
    float speed;
};

class TunnelTest : public ::testing::TestWithParam<FastCase>, public PhysicsWorldTest {};

// The wall's front face is at z = 2.9, so a ball of radius 0.1 touches it with its centre at 2.8.
// At 30 m/s a step covers 0.6 m and at 80 m/s 1.6 m, both more than the wall and ball together, so
// checking overlaps only at the end of a step could miss the wall.
TEST_P(TunnelTest, FastBallStopsAtAThinWall) {
    Box({0.0f, 0.0f, 3.0f}, {4.0f, 4.0f, 0.2f}, false, "Wall");
    SceneObject* ball = Ball({0.0f, 0.0f, 0.0f}, 0.1f, true);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetCollisionDetectionMode(GetParam().mode);
    rb->SetVelocity({0.0f, 0.0f, GetParam().speed});
    float deepest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        // The furthest point is kept for every step, because a ball that sank in and was pushed
        // back would look fine at the end.
        deepest = std::max(deepest, ball->GetTransform().Position().z);
    }
    EXPECT_LT(deepest, 2.8f + 0.02f);  // at most 2 cm into the wall
    EXPECT_LT(ball->GetTransform().Position().z, 2.9f);
}

// Discrete mode is held to the same limit as Continuous, even at the highest speed.
INSTANTIATE_TEST_SUITE_P(Speeds, TunnelTest,
                         ::testing::Values(FastCase{CollisionDetectionMode::Discrete, 30.0f},
                                           FastCase{CollisionDetectionMode::Continuous, 30.0f},
                                           FastCase{CollisionDetectionMode::Discrete, 80.0f}),
                         [](const auto& p) {
                             // Two cases share the speed 30, so the mode has to be part of the
                             // name.
                             return tb::test::ParamName(
                                 p.param.mode == CollisionDetectionMode::Discrete ? "Discrete" : "Continuous",
                                 p.param.speed);
                         });

}  // namespace
}  // namespace tb::test
