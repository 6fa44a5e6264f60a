/*
 * Checks hinge and fixed joints by building small scenes of rigid bodies, stepping the simulation
 * and reading back angles, positions and the world's constraint count. Joints are configured
 * through their components, and the world is stepped before the outcome is read. The expected
 * angles and falls follow from steps of 0.02 s, so 25 steps are half a second. Two states are kept
 * apart: a joint can be disconnected for a while, or broken for good.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/ScopedLogCapture.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/tests/PhysicsTestKit.h"

namespace tb::test {
namespace {

class JointTest : public ::testing::Test, public PhysicsWorldTest {
protected:
    // Counts the constraints of the whole world, so an expected value must include each joint
    // still alive from earlier in the same test.
    int LiveConstraints() { return PhysicsSystem::Find()->World().ConstraintCount(); }

    // A 1 × 2 door hinged at its left edge about the vertical, weightless.
    HingeJoint* Door(Vector3 at = Vector3::zero()) {
        // The box's centre sits half a door's width to the right of the pin, so that the anchor at
        // local x = -0.5 lands exactly on `at`: for {5, 0, 0} the centre is at x = 5.5.
        SceneObject* door = Box(at + Vector3(0.5f, 0, 0), {1, 2, 0.1f}, true, "Door");
        auto* rb = door->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0);
        auto* hinge = door->AddComponent<HingeJoint>();
        hinge->SetAnchor({-0.5f, 0, 0});
        hinge->SetAxis(Vector3::up());
        return hinge;
    }
};

TEST_F(JointTest, AHingeTurnsOnlyAboutItsAxisAndReadsItsAngleByTheLeftHandRule) {
    HingeJoint* hinge = Door();
    hinge->SetUseMotor(true);
    hinge->SetMotor({.targetVelocity = 90, .force = 500});
    Steps(25);
    EXPECT_NEAR(hinge->Angle(), 45, 2);
    EXPECT_NEAR(hinge->Velocity(), 90, 2);
    // +45 about +Y by the left-hand rule turns the door's free edge from +X towards -Z.
    const Transform& t = hinge->GetTransform();
    const Vector3 edge = t.TransformPoint(Vector3(0.5f, 0, 0));
    EXPECT_NEAR(edge.x, std::cos(45 * Mathf::Deg2Rad), 0.03f);
    EXPECT_NEAR(edge.z, -std::sin(45 * Mathf::Deg2Rad), 0.03f);
    EXPECT_NEAR(edge.y, 0, 0.01f);
    const Vector3 pin = t.TransformPoint(Vector3(-0.5f, 0, 0));
    EXPECT_LT(pin.Magnitude(), 0.01f);

    // The motor still pushes at 90 degrees a second here; one more second would carry the door
    // from 45 to 135, so resting at 60 is the limit's work.
    hinge->SetUseLimits(true);
    hinge->SetLimits({60, -20});  // the wrong way round: swapped
    EXPECT_EQ(hinge->Limits().min, -20);
    Steps(50);
    EXPECT_NEAR(hinge->Angle(), 60, 1.5f);
    hinge->SetMotor({.targetVelocity = -200, .force = 500});
    Steps(50);
    EXPECT_NEAR(hinge->Angle(), -20, 1.5f);
}

// A ball fired at the door's free edge, far faster than any toy throws one, never carries it
// past its limits at 0.02 s steps.
TEST_F(JointTest, ALimitedHingeHoldsItsLimitsUnderAStrongHit) {
    HingeJoint* hinge = Door();
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30, 30});
    for (float speed : {10.0f, 40.0f}) {
        SceneObject* ball = Ball({0.9f, 0, -3}, 0.15f, true, "Ball");
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetMass(2);
        // At 40 m/s the ball covers 0.8 m in a step, far more than the door's 0.1 m thickness, so
        // discrete checks could let it jump through.
        rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        rb->SetVelocity({0, 0, speed});
        float lowest = 0, highest = 0;
        for (int i = 0; i < 60; ++i) {
            Steps(1);
            lowest = std::min(lowest, hinge->Angle());
            highest = std::max(highest, hinge->Angle());
        }
        EXPECT_GE(lowest, -31.5f) << speed;
        EXPECT_LE(highest, 31.5f) << speed;
        // Guards against a ball that missed, which would pass both checks above. Taking the larger
        // swing of the two sides keeps the check independent of the sign of the angle.
        EXPECT_GT(std::max(-lowest, highest), 25.0f) << "the hit swung the door to a limit at " << speed;
        Destroy(ball);
        Steps(1);
    }
}

TEST_F(JointTest, DestroyingEitherBodyOrTheJointRemovesItSafely) {
    // The connected body destroyed: broken for good, the lamp falls.
    SceneObject* post = Box({0, 3, 0}, {0.2f, 0.2f, 0.2f}, true, "Post");
    post->GetComponent<Rigidbody>()->SetIsKinematic(true);
    SceneObject* lamp = Ball({0, 2, 0}, 0.2f, true, "Lamp");
    auto* cord = lamp->AddComponent<HingeJoint>();
    cord->SetConnectedBody(post->GetComponent<Rigidbody>());
    Steps(20);
    EXPECT_TRUE(cord->IsConnected());
    EXPECT_NEAR(lamp->GetTransform().Position().y, 2, 0.05f);
    EXPECT_EQ(LiveConstraints(), 1);
    Destroy(post);
    Steps(1);
    EXPECT_FALSE(cord->IsConnected());
    EXPECT_TRUE(cord->IsBroken());
    EXPECT_EQ(LiveConstraints(), 0);
    // Half a second of free fall is about 1.2 m, enough to bring the lamp from 2 m to below 1 m.
    Steps(25);
    EXPECT_LT(lamp->GetTransform().Position().y, 1.0f);

    // The joint's own object destroyed, and a joint alone destroyed.
    HingeJoint* door = Door({5, 0, 0});
    SceneObject* weight = Ball({-5, 0, 0}, 0.2f, true, "Weight");
    // With no connected body the hinge pins the weight to the world, and it still counts as a
    // constraint beside the door's.
    auto* pin = weight->AddComponent<HingeJoint>();
    Steps(2);
    EXPECT_EQ(LiveConstraints(), 2);
    Destroy(&door->Owner());
    Destroy(pin);
    Steps(25);
    EXPECT_EQ(LiveConstraints(), 0);
    EXPECT_LT(weight->GetTransform().Position().y, -0.5f) << "free to fall";
}

// A body rebuilt (a collider added moves its centre of mass) or disabled and enabled again keeps
// its joint as it was.
TEST_F(JointTest, ARebuiltOrReturningBodyGetsItsJointBack) {
    HingeJoint* hinge = Door();
    hinge->SetUseMotor(true);
    hinge->SetMotor({.targetVelocity = 60, .force = 500});
    Steps(25);
    const float before = hinge->Angle();
    EXPECT_NEAR(before, 30, 2);
    SceneObject* knob = SceneObject::Create("Knob");
    knob->GetTransform().SetParent(&hinge->GetTransform(), false);
    knob->GetTransform().SetLocalPosition({0.4f, 0, -0.1f});
    knob->AddComponent<SphereCollider>()->SetRadius(0.08f);
    Steps(1);
    ASSERT_TRUE(hinge->IsConnected());
    // One step at 60 degrees a second adds 1.2 degrees, so the angle must carry on from where it
    // was instead of starting again at zero after the rebuild.
    EXPECT_NEAR(hinge->Angle(), before + 1.2f, 1.5f);
    const Vector3 pin = hinge->GetTransform().TransformPoint(Vector3(-0.5f, 0, 0));
    EXPECT_LT(pin.Magnitude(), 0.01f);

    hinge->SetUseMotor(false);
    SceneObject* frame = Box({-1, 0, 0}, {0.2f, 2, 0.2f}, true, "Frame");
    frame->GetComponent<Rigidbody>()->SetIsKinematic(true);
    HingeJoint* lid = Door({0, 5, 0});
    lid->SetConnectedBody(frame->GetComponent<Rigidbody>());
    Steps(2);
    ASSERT_TRUE(lid->IsConnected());
    // Deactivating the connected body suspends the joint without breaking it, unlike destroying
    // the body, so activating it again restores the connection.
    frame->SetActive(false);
    Steps(1);
    EXPECT_FALSE(lid->IsConnected());
    EXPECT_FALSE(lid->IsBroken());
    frame->SetActive(true);
    Steps(1);
    EXPECT_TRUE(lid->IsConnected());
}

TEST_F(JointTest, AFixedJointHoldsTwoBodiesAsOneThroughAFall) {
    Floor();
    SceneObject* a = Box({0, 2, 0}, {0.5f, 0.5f, 0.5f}, true, "A");
    SceneObject* b = Box({0.5f, 2.3f, 0}, {0.5f, 0.5f, 0.5f}, true, "B");
    a->GetTransform().SetRotation(Quaternion::Euler(0, 0, 20));
    b->GetTransform().SetRotation(Quaternion::Euler(0, 0, 20));
    // The joint is added after both boxes are turned, so the pose it has to keep is the turned
    // one. In A's frame the offset (0.5, 0.3) becomes about (0.57, 0.11), which leaves a small gap
    // between the 0.5 m boxes.
    b->AddComponent<FixedJoint>()->SetConnectedBody(a->GetComponent<Rigidbody>());
    a->GetComponent<Rigidbody>()->SetAngularVelocity({0, 3, 1});
    Steps(150);
    const Vector3 local = a->GetTransform().InverseTransformPoint(b->GetTransform().Position());
    const Vector3 rest = Quaternion::Inverse(Quaternion::Euler(0, 0, 20)) * Vector3(0.5f, 0.3f, 0);
    EXPECT_LT((local - rest).Magnitude(), 0.03f);
    // The offset alone would miss B twisting about its own centre, so the rotations are compared
    // as well.
    EXPECT_LT(Quaternion::Angle(a->GetTransform().Rotation(), b->GetTransform().Rotation()), 2.0f);
    EXPECT_LT(a->GetTransform().Position().y, 1.0f) << "it fell";
}

TEST_F(JointTest, AJointWithoutABodyOrOnItsOwnBodyHoldsNothingAndSaysSo) {
    ScopedLogCapture logs;
    SceneObject* loose = SceneObject::Create("Loose");
    auto* j = loose->AddComponent<HingeJoint>();
    SceneObject* ball = Ball({0, 0, 0}, 0.2f, true, "Self");
    auto* self = ball->AddComponent<FixedJoint>();
    self->SetConnectedBody(ball->GetComponent<Rigidbody>());
    j->SetAxis(Vector3::zero());
    Steps(3);
    EXPECT_FALSE(j->IsConnected());
    EXPECT_FALSE(self->IsConnected());
    EXPECT_EQ(j->Axis(), Vector3::right());
    // Three steps ran, yet each mistake is reported once, not once a step.
    EXPECT_EQ(logs.Count(LogLevel::Warning, "needs a Rigidbody"), 1u);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "its own body"), 1u);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "an axis needs a direction"), 1u);
    EXPECT_EQ(LiveConstraints(), 0);
}

}  // namespace
}  // namespace tb::test
