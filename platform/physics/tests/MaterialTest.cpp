/*
 * Checks how the materials of two touching colliders are combined, first as plain arithmetic on
 * PhysicMaterial::Combine and then through balls and boxes in a stepped world. The parameterised
 * table fixes which mode wins when the two sides disagree. The surface tests build on that
 * ranking, with floor and body materials whose bounce height, rebound speed or sliding distance
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/base/testing/ParamName.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/tests/PhysicsTestKit.h"

namespace tb::test {
namespace {

using Combine = PhysicMaterialCombine;

struct CombineCase {
    float a;
    Combine modeA;
    float b;
    Combine modeB;
    float expected;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

// The enumerator's number is the index, so the names must stand in the enum's numeric order, and a
// mode numbered above 3 would read past the end.
const char* CombineName(Combine mode) {
    constexpr const char* kNames[] = {"Average", "Minimum", "Multiply", "Maximum"};
    return kNames[static_cast<int>(mode)];
}

TEST_P(CombineTest, ModeWithTheHigherPriorityDecides) {
    const CombineCase c = GetParam();
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.a, c.modeA, c.b, c.modeB), c.expected);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.b, c.modeB, c.a, c.modeA), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CombineTest,
    ::testing::Values(CombineCase{0.2f, Combine::Average, 0.6f, Combine::Average, 0.4f},
                      CombineCase{0.2f, Combine::Minimum, 0.6f, Combine::Minimum, 0.2f},
                      CombineCase{0.2f, Combine::Multiply, 0.6f, Combine::Multiply, 0.12f},
                      CombineCase{0.2f, Combine::Maximum, 0.6f, Combine::Maximum, 0.6f},
                      CombineCase{0.2f, Combine::Average, 0.6f, Combine::Minimum, 0.2f},
                      CombineCase{0.2f, Combine::Minimum, 0.6f, Combine::Multiply, 0.12f},
                      CombineCase{0.2f, Combine::Average, 0.6f, Combine::Multiply, 0.12f},
                      CombineCase{0.2f, Combine::Multiply, 0.6f, Combine::Maximum, 0.6f},
                      CombineCase{0.9f, Combine::Average, 0.0f, Combine::Maximum, 0.9f}),
    [](const auto& p) {
        return tb::test::ParamName(CombineName(p.param.modeA), "With", CombineName(p.param.modeB));
    });

class SurfaceTest : public ::testing::Test, public PhysicsWorldTest {
protected:
    static std::shared_ptr<PhysicMaterial> Material(float friction, float bounce,
                                                    Combine frictionMode = Combine::Average,
                                                    Combine bounceMode = Combine::Average) {
        auto m = std::make_shared<PhysicMaterial>();
        m->dynamicFriction = m->staticFriction = friction;
        m->bounciness = bounce;
        m->frictionCombine = frictionMode;
        m->bounceCombine = bounceMode;
        return m;
    }
};

TEST_F(SurfaceTest, BouncinessCombinesAndBouncesBack) {
    SceneObject* floor = Floor();
    floor->GetComponent<Collider>()->SetSharedMaterial(Material(0.5f, 0.0f));
    SceneObject* dead = Ball({0, 2.25f, 0}, 0.25f, true, "Dead");
    dead->GetComponent<Collider>()->SetSharedMaterial(Material(0.5f, 0.9f));  // averages to 0.45
    SceneObject* lively = Ball({3, 2.25f, 0}, 0.25f, true, "Lively");
    // Maximum outranks the floor's Average, so this contact keeps the full 0.9 although the floor
    // has no bounce.
    lively->GetComponent<Collider>()->SetSharedMaterial(
        Material(0.5f, 0.9f, Combine::Average, Combine::Maximum));
    float deadTop = 0.0f, livelyTop = 0.0f;
    bool deadLanded = false, livelyLanded = false;
    for (int i = 0; i < 80; ++i) {
        Steps(1);
        const float yd = dead->GetTransform().Position().y, yl = lively->GetTransform().Position().y;
        if (yd < 0.3f) deadLanded = true;
        if (yl < 0.3f) livelyLanded = true;
        // Heights count from the first landing on, because otherwise the 2 m drop height would be
        // the top. Subtracting the radius turns the centre's height into clearance above the
        // floor.
        if (deadLanded) deadTop = std::max(deadTop, yd - 0.25f);
        if (livelyLanded) livelyTop = std::max(livelyTop, yl - 0.25f);
    }
    // Bounce heights go with the square of the bounciness: 2 m · 0.45² and 2 m · 0.9².
    EXPECT_NEAR(deadTop, 2.0f * 0.45f * 0.45f, 0.12f);
    EXPECT_NEAR(livelyTop, 2.0f * 0.9f * 0.9f, 0.2f);
}

// A ball fast enough to be swept meets the floor inside a step; it bounces back with the speed
// its bounciness gives, as a slow one does (the sweep's contact used to take the bounce away, so a
// table-tennis ball landed nearly dead).
TEST_F(SurfaceTest, ASweptBallBouncesAsHighAsASlowOne) {
    SceneObject* floor = Floor();
    floor->GetComponent<Collider>()->SetSharedMaterial(Material(0.2f, 0.85f));
    struct Case {
        CollisionDetectionMode mode;
        float speed;
    };
    const Case cases[] = {{CollisionDetectionMode::Discrete, 3.0f},
                          {CollisionDetectionMode::Continuous, 6.0f},
                          {CollisionDetectionMode::Continuous, 14.0f},
                          {CollisionDetectionMode::Discrete, 20.0f}};
    // Earlier balls stay in the world, so each new one starts 2 m further along to keep clear of
    // them.
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", " << c.speed << " m/s");
        SceneObject* ball = Ball({x, 1.0f, 0}, 0.25f, true);
        x += 2.0f;
        ball->GetComponent<Collider>()->SetSharedMaterial(Material(0.2f, 0.85f));
        auto* body = ball->GetComponent<Rigidbody>();
        body->SetCollisionDetectionMode(c.mode);
        body->SetVelocity({0, -c.speed, 0});
        // The fastest fall, and the fastest rise after it.
        float impact = 0.0f, rebound = 0.0f;
        for (int i = 0; i < 40; ++i) {
            Steps(1);
            const float vy = body->Velocity().y;
            // The impact speed is frozen at the first upward velocity, so a later fall after the
            // bounce can't raise it.
            if (rebound == 0.0f) impact = std::max(impact, -vy);
            rebound = std::max(rebound, vy);
        }
        ASSERT_GT(impact, 0.0f);
        // The ratio uses the measured fall because gravity adds speed on the way down: 3 m/s over
        // the 0.75 m drop grows to about 4.9 m/s.
        EXPECT_NEAR(rebound / impact, 0.85f, 0.08f);
    }
}

TEST_F(SurfaceTest, FrictionStopsASlidingBoxUnlessAMaterialTakesItAway) {
    SceneObject* floor = Floor();
    floor->GetComponent<Collider>()->SetSharedMaterial(Material(0.6f, 0.0f));
    // This box keeps its default material, so the stopping distance below also depends on the
    // default friction: combined with the floor's 0.6 it must give 0.6.
    SceneObject* rough = Box({0, 0.5f, 0}, {1, 1, 1}, true, "Rough");
    SceneObject* slick = Box({0, 0.5f, 5}, {1, 1, 1}, true, "Slick");
    // With Minimum the contact gets min(0, 0.6) = 0; left at Average it would be 0.3 and the box
    // would slow down.
    slick->GetComponent<Collider>()->SetSharedMaterial(Material(0.0f, 0.0f, Combine::Minimum));
    Steps(5);
    for (SceneObject* box : {rough, slick}) box->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    // One second is long enough, as the rough box should stop after 3 / (0.6 · 9.81) = 0.51 s.
    Steps(50);
    // μ = 0.6 stops 3 m/s within v² / (2 μ g) = 0.76 m; without friction the box keeps going.
    EXPECT_NEAR(rough->GetTransform().Position().x, 3.0f * 3.0f / (2.0f * 0.6f * 9.81f), 0.1f);
    EXPECT_NEAR(slick->GetComponent<Rigidbody>()->Velocity().x, 3.0f, 0.01f);
}

}  // namespace
}  // namespace tb::test
