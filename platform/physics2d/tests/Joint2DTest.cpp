#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/ScopedLogCapture.h"
#include "platform/physics2d/HingeJoint2D.h"
#include "platform/physics2d/detail/World2D.h"
#include "platform/physics2d/tests/Physics2DTestKit.h"

namespace tb::test {
namespace {

class Joint2DTest : public ::testing::Test, public Physics2DWorldTest {
protected:
    int LiveJoints() { return Physics2DSystem::Find()->World().B2().GetJointCount(); }

    // A 2 m bar pivoting at its left end at the origin, held to the world.
    HingeJoint2D* Flipper(float mass = 0.5f) {
        SceneObject* bar = Box({1, 0}, {2, 0.25f}, true, "Flipper");
        auto* rb = bar->GetComponent<Rigidbody2D>();
        rb->SetMass(mass);
        rb->SetGravityScale(0);
        auto* hinge = bar->AddComponent<HingeJoint2D>();
        hinge->SetAnchor({-1, 0});
        return hinge;
    }
};

struct Hit {
    const char* name;
    float speed;          // m/s of the ball, straight down onto the bar
    float at;             // distance from the pivot, m
    float ballMass;       // kg
    bool motorUp;         // the motor drives the bar up into its upper limit meanwhile
    float height = 1.5f;  // where the ball starts above the bar
};

class FlipperLimit2DTest : public ::testing::TestWithParam<Hit>, public Physics2DWorldTest {};

// A 0.3 kg flipper at 0.02 s steps, struck by a bullet ball up to three times its mass and far
// faster than a pinball, never turns past its limits nor leaves its pin, and the ball never ends
// up inside the bar: it pushes the bar down onto its lower limit, or against the motor holding it
// at the upper one. Swinging up at 1500 degrees a second, it throws a resting ball off instead of
// passing through it.
TEST_P(FlipperLimit2DTest, NeverPassesItsLimitsUnderAStrongHit) {
    const Hit hit = GetParam();
    Physics2DSystem::Find()->World().SetGravity({0, 0});
    SceneObject* bar = Box({1, 0}, {2, 0.25f}, true, "Flipper");
    bar->GetComponent<Rigidbody2D>()->SetMass(0.3f);
    auto* hinge = bar->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-1, 0});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30, 30});
    if (hit.motorUp) {
        hinge->SetUseMotor(true);
        hinge->SetMotor({.motorSpeed = 1500, .maxMotorTorque = 400});
    }
    SceneObject* ball = Disc({hit.at, hit.height}, 0.15f, true, "Ball");
    auto* ballBody = ball->GetComponent<Rigidbody2D>();
    ballBody->SetMass(hit.ballMass);
    ballBody->SetIsBullet(true);
    ballBody->SetVelocity({0, -hit.speed});
    float lowest = 0, highest = 0, closest = INFINITY;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        ASSERT_TRUE(hinge->IsConnected());
        lowest = std::min(lowest, hinge->JointAngle());
        highest = std::max(highest, hinge->JointAngle());
        const Vector3 pivot = bar->GetTransform().TransformPoint(Vector3(-1, 0, 0));
        ASSERT_LT(Vector2(pivot.x, pivot.y).Magnitude(), 0.006f) << "off the pin at step " << i;
        // The ball's centre seen from the bar: above its top face (0.125) by about its radius.
        const Vector3 seen = bar->GetTransform().InverseTransformPoint(ball->GetTransform().Position());
        if (std::fabs(seen.x) < 1) closest = std::min(closest, seen.y);
    }
    EXPECT_GE(lowest, -30.5f);
    EXPECT_LE(highest, 30.5f);
    if (hit.motorUp) {
        EXPECT_GT(highest, 29.5f) << "the motor held the bar up";
    } else {
        EXPECT_LT(lowest, -20.0f) << "the hit drove the bar well down";
    }
    EXPECT_GT(closest, 0.25f) << "the ball went into the bar";
}

INSTANTIATE_TEST_SUITE_P(
    Hits, FlipperLimit2DTest,
    ::testing::Values(Hit{"Tip", 30, 1.9f, 0.1f, false}, Hit{"Middle", 40, 1.2f, 0.1f, false},
                      Hit{"FastMiddle", 80, 1.2f, 0.3f, false}, Hit{"NearThePivot", 60, 0.4f, 0.3f, false},
                      Hit{"HeavyNearThePivot", 80, 0.3f, 1.0f, false},
                      Hit{"HeavyMiddle", 80, 1.2f, 1.0f, false}, Hit{"AgainstTheMotor", 80, 1.2f, 1.0f, true},
                      Hit{"StrikingARestingBall", 0, 1.5f, 0.1f, true, 0.29f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Joint2DTest, TheMotorTurnsTheBarUntilTheLimitStopsIt) {
    HingeJoint2D* hinge = Flipper();
    hinge->SetUseMotor(true);
    hinge->SetMotor({.motorSpeed = 90, .maxMotorTorque = 1000});
    Steps(25);  // half a second
    EXPECT_NEAR(hinge->JointAngle(), 45, 2);
    EXPECT_NEAR(hinge->JointSpeed(), 90, 1);
    hinge->SetUseLimits(true);
    hinge->SetLimits({60, -10});  // given the wrong way round: swapped
    EXPECT_EQ(hinge->Limits().min, -10);
    Steps(50);
    EXPECT_NEAR(hinge->JointAngle(), 60, 0.5f);
    // The bar turned counter-clockwise about its left end.
    const Vector3 tip = hinge->GetTransform().TransformPoint(Vector3(1, 0, 0));
    EXPECT_NEAR(tip.x, 2 * std::cos(60 * Mathf::Deg2Rad), 0.03f);
    EXPECT_NEAR(tip.y, 2 * std::sin(60 * Mathf::Deg2Rad), 0.03f);
    ScopedLogCapture logs;
    hinge->SetLimits({NAN, 3});
    EXPECT_EQ(hinge->Limits().max, 60);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "limits must be numbers"), 1u);
}

// A pin on a turning arm: the pin carries the plank round, but a hinge leaves it free to keep
// its heading, so its joint angle against the arm runs the other way.
TEST_F(Joint2DTest, AConnectedBodyIsTheFrameOfTheAnchorAndTheAngle) {
    SceneObject* arm = Box({0, 0}, {0.5f, 0.5f}, true, "Arm");
    auto* armBody = arm->GetComponent<Rigidbody2D>();
    armBody->SetBodyType(RigidbodyType2D::Kinematic);
    arm->GetTransform().SetRotation(Quaternion::AngleAxis(20, Vector3::forward()));
    SceneObject* plank = Box({0, 1}, {0.2f, 0.2f}, true, "Plank");
    plank->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    plank->GetComponent<Rigidbody2D>()->SetAngularDrag(0);
    auto* hinge = plank->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(armBody);
    Steps(1);
    EXPECT_TRUE(hinge->IsConnected());
    EXPECT_NEAR(hinge->JointAngle(), 0, 0.01f);
    // The plank's centre as the turned arm sees it: a unit away, 20 degrees round.
    EXPECT_NEAR(hinge->ConnectedAnchor().x, std::sin(20 * Mathf::Deg2Rad), 1e-4f);
    EXPECT_NEAR(hinge->ConnectedAnchor().y, std::cos(20 * Mathf::Deg2Rad), 1e-4f);
    armBody->SetAngularVelocity(45);
    Steps(50);
    const Vector3 at = plank->GetTransform().Position();
    EXPECT_NEAR(std::atan2(-at.x, at.y) * Mathf::Rad2Deg, 45, 3) << "carried round by the arm";
    EXPECT_NEAR(Vector2(at.x, at.y).Magnitude(), 1, 0.01f);
    EXPECT_NEAR(hinge->JointAngle(), -45, 3);
}

TEST_F(Joint2DTest, DestroyingEitherBodyOrTheJointRemovesItSafely) {
    // The connected body destroyed: the joint is broken for good, never re-pinned to the world.
    SceneObject* post = Box({0, 3}, {0.2f, 0.2f}, true, "Post");
    post->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    SceneObject* lamp = Disc({0, 2}, 0.2f, true, "Lamp");
    auto* cord = lamp->AddComponent<HingeJoint2D>();
    cord->SetConnectedBody(post->GetComponent<Rigidbody2D>());
    Steps(20);
    EXPECT_TRUE(cord->IsConnected());
    EXPECT_NEAR(lamp->GetTransform().Position().y, 2, 0.05f);
    EXPECT_EQ(LiveJoints(), 1);
    Destroy(post);
    Steps(1);
    EXPECT_FALSE(cord->IsConnected());
    EXPECT_TRUE(cord->IsBroken());
    EXPECT_EQ(LiveJoints(), 0);
    Steps(25);
    EXPECT_LT(lamp->GetTransform().Position().y, 1.0f) << "the lamp falls";
    EXPECT_EQ(cord->ReactionForce(), Vector2::zero());

    // The joint's own body destroyed with its object.
    HingeJoint2D* flipper = Flipper();
    Steps(1);
    EXPECT_EQ(LiveJoints(), 1);
    Destroy(&flipper->Owner());
    Steps(2);
    EXPECT_EQ(LiveJoints(), 0);
    EXPECT_EQ(Physics2DSystem::Find()->World().JointCount(), 1u) << "only the broken cord is listed";

    // The joint alone destroyed: the body is free.
    SceneObject* weight = Disc({5, 0}, 0.2f, true, "Weight");
    auto* pin = weight->AddComponent<HingeJoint2D>();
    Steps(10);
    EXPECT_NEAR(weight->GetTransform().Position().y, 0, 0.02f);
    Destroy(pin);
    Steps(25);
    EXPECT_LT(weight->GetTransform().Position().y, -0.5f);
    EXPECT_EQ(LiveJoints(), 0);
}

TEST_F(Joint2DTest, ADisabledBodyTakesTheJointOutAndBringsItBackAsItWas) {
    SceneObject* base = Box({0, 0}, {0.5f, 0.5f}, true, "Base");
    base->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    HingeJoint2D* hinge = Flipper();
    hinge->SetConnectedBody(base->GetComponent<Rigidbody2D>());
    hinge->SetUseMotor(true);
    hinge->SetMotor({.motorSpeed = 60, .maxMotorTorque = 1000});
    Steps(25);
    const float before = hinge->JointAngle();
    EXPECT_NEAR(before, 30, 2);
    base->SetActive(false);
    Steps(1);
    EXPECT_FALSE(hinge->IsConnected());
    EXPECT_FALSE(hinge->IsBroken());
    base->SetActive(true);
    hinge->SetUseMotor(false);
    Steps(1);
    ASSERT_TRUE(hinge->IsConnected());
    // Same reference angle: the turn made before counts on.
    EXPECT_NEAR(hinge->JointAngle(), before + 1, 1.5f);
}

TEST_F(Joint2DTest, AJointWithoutABodyOrOnItsOwnBodyHoldsNothingAndSaysSo) {
    ScopedLogCapture logs;
    SceneObject* loose = SceneObject::Create("Loose");
    auto* j = loose->AddComponent<HingeJoint2D>();
    SceneObject* disc = Disc({0, 0}, 0.2f, true, "Disc");
    auto* self = disc->AddComponent<HingeJoint2D>();
    self->SetConnectedBody(disc->GetComponent<Rigidbody2D>());
    Steps(3);
    EXPECT_FALSE(j->IsConnected());
    EXPECT_FALSE(self->IsConnected());
    EXPECT_EQ(logs.Count(LogLevel::Warning, "needs a Rigidbody2D"), 1u);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "connected to its own body"), 1u);
    EXPECT_EQ(LiveJoints(), 0);
}

TEST(Joint2DLifetime, AnEngineGoingDownWithJointsLeavesNothingBehind) {
    auto engine = std::make_unique<Engine>(Physics2DWorldTest::OneStepFrames());
    Physics2DSystem::Install(*engine);
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<CircleCollider2D>();
    a->AddComponent<Rigidbody2D>();
    auto* b = SceneObject::Create("B");
    b->GetTransform().SetPosition({1, 0, 0});
    b->AddComponent<CircleCollider2D>();
    b->AddComponent<Rigidbody2D>();
    b->AddComponent<HingeJoint2D>()->SetConnectedBody(a->GetComponent<Rigidbody2D>());
    engine->RunFrames(3);
    engine.reset();  // destroys the scene's objects and the world in whatever order it does
    SUCCEED();
}

}  // namespace
}  // namespace tb::test
