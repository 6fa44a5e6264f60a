#include "platform/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/detail/BulletMath.h"

namespace tb {

namespace {
// Bullet's defaults (0.9, 0.3) let a hard hit carry a door several degrees past its stop; a
// limit that corrects most of the overshoot in one step holds within about a degree.
constexpr float kSoftness = 1.0f;
constexpr float kBias = 0.9f;
constexpr float kRelaxation = 1.0f;

btHingeConstraint* Hinge(btTypedConstraint* c) {
    return static_cast<btHingeConstraint*>(c);
}
}  // namespace

void HingeJoint::SetUseLimits(bool on) {
    useLimits_ = on;
    Apply();
}

void HingeJoint::SetLimits(JointLimits limits) {
    if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) {
        LogWarning("HingeJoint '", Owner().Name(), "': limits must be numbers; kept ", limits_.min, "..",
                   limits_.max);
        return;
    }
    if (limits.min > limits.max) std::swap(limits.min, limits.max);
    limits_ = limits;
    Apply();
}

void HingeJoint::SetUseMotor(bool on) {
    useMotor_ = on;
    Apply();
}

void HingeJoint::SetMotor(JointMotor motor) {
    if (!std::isfinite(motor.targetVelocity)) motor.targetVelocity = 0;
    motor.force = std::isfinite(motor.force) ? std::max(motor.force, 0.0f) : 0.0f;
    motor_ = motor;
    Apply();
}

// Bullet measures the hinge's turn the other way round from the left-hand rule of this world.
float HingeJoint::Angle() const {
    btTypedConstraint* c = Live();
    return c ? -Hinge(c)->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint::Velocity() const {
    btTypedConstraint* c = Live();
    if (!c) return 0.0f;
    btHingeConstraint* h = Hinge(c);
    const btVector3 axis =
        h->getRigidBodyA().getCenterOfMassTransform().getBasis() * h->getAFrame().getBasis().getColumn(2);
    const btVector3 relative =
        h->getRigidBodyB().getAngularVelocity() - h->getRigidBodyA().getAngularVelocity();
    return relative.dot(axis) * Mathf::Rad2Deg;
}

void HingeJoint::Apply() {
    btTypedConstraint* c = Live();
    if (!c) return;
    btHingeConstraint* h = Hinge(c);
    if (useLimits_) {
        // In Bullet's sense, so the range flips.
        h->setLimit(-limits_.max * Mathf::Deg2Rad, -limits_.min * Mathf::Deg2Rad, kSoftness, kBias,
                    kRelaxation);
    } else {
        h->setLimit(1.0f, -1.0f);  // low above high: free
    }
    // The motor's torque is given per second; Bullet wants the impulse of one step.
    h->enableAngularMotor(useMotor_, -motor_.targetVelocity * Mathf::Deg2Rad,
                          motor_.force * Time::fixedDeltaTime());
    h->getRigidBodyA().activate(true);
    h->getRigidBodyB().activate(true);
}

std::unique_ptr<btTypedConstraint> HingeJoint::Make(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                                    const btTransform& inB) {
    auto h = std::make_unique<btHingeConstraint>(a, b, inA, inB);
    // The link is set by the world after Make; Apply reads the constraint from it, so settings go
    // in here directly.
    if (useLimits_) {
        h->setLimit(-limits_.max * Mathf::Deg2Rad, -limits_.min * Mathf::Deg2Rad, kSoftness, kBias,
                    kRelaxation);
    }
    h->enableAngularMotor(useMotor_, -motor_.targetVelocity * Mathf::Deg2Rad,
                          motor_.force * Time::fixedDeltaTime());
    return h;
}

void HingeJoint::AfterStep() {
    btTypedConstraint* c = Live();
    if (!c || !useLimits_) return;
    btHingeConstraint* h = Hinge(c);
    btRigidBody& a = h->getRigidBodyA();
    btRigidBody& b = h->getRigidBodyB();
    if (b.isStaticOrKinematicObject()) return;
    const float angle = Angle();
    const float clamped = std::clamp(angle, limits_.min, limits_.max);
    if (std::fabs(angle - clamped) <= 0.5f) return;
    const btTransform frame = b.getCenterOfMassTransform() * h->getBFrame();
    const btVector3 axis = frame.getBasis().getColumn(2);
    const btVector3 pivot = frame.getOrigin();
    const btQuaternion back = detail::ToBt(Quaternion::AngleAxis(clamped - angle, detail::FromBt(axis)));
    btTransform placed = b.getCenterOfMassTransform();
    placed.setOrigin(pivot + quatRotate(back, placed.getOrigin() - pivot));
    placed.setRotation(back * placed.getRotation());
    b.setCenterOfMassTransform(placed);
    // No more turning into the limit, and the pivot moves with body A.
    btVector3 spin = b.getAngularVelocity();
    const float rate = (spin - a.getAngularVelocity()).dot(axis);
    if ((clamped >= limits_.max && rate > 0) || (clamped <= limits_.min && rate < 0)) spin -= rate * axis;
    const btVector3 pinVelocity =
        a.getLinearVelocity() + a.getAngularVelocity().cross(pivot - a.getCenterOfMassPosition());
    b.setAngularVelocity(spin);
    b.setLinearVelocity(pinVelocity - spin.cross(pivot - placed.getOrigin()));
}

void HingeJoint::DumpFields(nlohmann::json& out) const {
    Joint::DumpFields(out);
    out["angle"] = Angle();
    out["useLimits"] = useLimits_;
    out["useMotor"] = useMotor_;
}

}  // namespace tb
