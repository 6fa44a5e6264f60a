#pragma once

#include "platform/physics/Joint.h"

namespace tb {

// Degrees about the axis, by the left-hand rule, from the pose the joint was made in.
struct JointLimits {
    float min = 0;
    float max = 0;
};

struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 10;          // the most torque it may use, N·m
};

// Lets its body turn about the axis through the anchor only: a door, a lid, a lever, a wheel.
// The angle is the body's turn about the axis relative to its connected body (or the world).
// Limits and the motor may change at any time. Bullet's limit gives under a hard hit; a body
// found more than half a degree past a limit after a step is turned back onto it and stops
// turning into it, as the 2D hinge does.
class HingeJoint : public Joint {
public:
    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    JointLimits Limits() const { return limits_; }
    // Swapped when min > max; not-a-number limits are refused with a log line.
    void SetLimits(JointLimits limits);
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor Motor() const { return motor_; }
    void SetMotor(JointMotor motor);

    // Degrees and degrees per second; 0 while the joint is not in the world.
    float Angle() const;
    float Velocity() const;

    void DumpFields(nlohmann::json& out) const override;

protected:
    std::unique_ptr<btTypedConstraint> Make(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                            const btTransform& inB) override;
    void AfterStep() override;

private:
    void Apply();

    bool useLimits_ = false;
    JointLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace tb
