#pragma once

#include "platform/physics2d/Joint2D.h"

namespace tb {

// Angles in degrees, counter-clockwise positive, measured from the pose the joint was made in.
struct JointAngleLimits2D {
    float min = 0;
    float max = 0;
};

struct JointMotor2D {
    float motorSpeed = 0;       // degrees per second
    float maxMotorTorque = 10;  // N·m
};

// Lets its body turn about the anchor only: a flipper, a lever, a door, a wheel on a pin. The
// joint angle is the body's turn relative to its connected body (or the world) since the joint
// was made, counter-clockwise positive. With limits the turn stays within [min, max]; with the
// motor the joint drives towards motorSpeed using at most maxMotorTorque. Both may change at
// any time and apply at the next step.
//
// Box2D's continuous collision moves a body hit by a bullet as if it were free, so a fast ball
// could knock a hinged bar off its pin and past its limits for a step. After each step the hinge
// puts its body back on the pin and inside its limits when it strayed (by more than 5 mm or half a
// degree), and takes away the part of its motion that carried it there.
class HingeJoint2D : public Joint2D {
public:
    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    JointAngleLimits2D Limits() const { return limits_; }
    // Swapped when min > max; a limit that is not a number is refused with a log line.
    void SetLimits(JointAngleLimits2D limits);
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor2D Motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);

    // Degrees and degrees per second; 0 while the joint is not in the world.
    float JointAngle() const;
    float JointSpeed() const;

    void DumpFields(nlohmann::json& out) const override;

protected:
    b2Joint* Make(const JointFrame2D& frame) override;
    void AfterStep() override;

private:
    void Apply();

    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

}  // namespace tb
