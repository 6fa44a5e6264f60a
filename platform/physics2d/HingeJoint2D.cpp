/*
 * Drives a Box2D revolute joint from limits and a motor given in degrees, and corrects the body
 * after each step. The setters store their values and call Apply, which copies them to the live
 * joint; Make reads the same fields when a joint is created, so settings made while there is none
 * are kept. AfterStep puts a strayed body back on its pin and inside its limits, corrects its
 * velocity, and then has PushClear move other bodies out of its way.
 */
#include "platform/physics2d/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/detail/Shapes2D.h"

namespace tb {

namespace {
// The cast is unchecked; it holds because Make creates nothing but revolute joints.
b2RevoluteJoint* Revolute(b2Joint* j) {
    return static_cast<b2RevoluteJoint*>(j);
}

// After `held` was put back, what it moved into is pushed clear of it and stops closing in, as if
// the bar had been held all along: otherwise a heavy, fast ball that rode the bar down would be
// left inside it and pass through.
void PushClear(b2Body* held) {
    for (b2ContactEdge* e = held->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        b2Body* other = e->other;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        // Only dynamic bodies can be pushed, and sensors or disabled contacts are not meant to
        // block anything.
        if (other->GetType() != b2_dynamicBody || fa->IsSensor() || fb->IsSensor() || !c->IsEnabled())
            continue;
        const b2Transform& xa = fa->GetBody()->GetTransform();
        const b2Transform& xb = fb->GetBody()->GetTransform();
        b2Manifold m;
        // The contact's stored manifold dates from before the held body was moved, so the touching
        // points are worked out again from the present transforms.
        c->Evaluate(&m, xa, xb);
        if (m.pointCount == 0) continue;
        b2WorldManifold wm;
        wm.Initialize(&m, xa, fa->GetShape()->m_radius, xb, fb->GetShape()->m_radius);
        // Box2D's normal points from fixture A to fixture B, so it is flipped when the held body
        // is B.
        const b2Vec2 n = fa->GetBody() == held ? wm.normal : -wm.normal;  // from the bar outwards
        float depth = 0;
        b2Vec2 point(0, 0);
        for (int i = 0; i < m.pointCount; ++i) {
            depth = std::min(depth, wm.separations[i]);
            point += (1.0f / static_cast<float>(m.pointCount)) * wm.points[i];
        }
        // An overlap of one slop is left so that the shapes stay in touch: with a slop of 0.005, a
        // depth of -0.02 moves the other body by 0.015.
        if (depth < -b2_linearSlop) {
            other->SetTransform(other->GetPosition() + (-depth - b2_linearSlop) * n, other->GetAngle());
        }
        const b2Vec2 rO = point - other->GetWorldCenter();
        const b2Vec2 rH = point - held->GetWorldCenter();
        const b2Vec2 closing = other->GetLinearVelocity() + b2Cross(other->GetAngularVelocity(), rO) -
                               held->GetLinearVelocity() - b2Cross(held->GetAngularVelocity(), rH);
        // Speed of the other body along the outward normal, relative to the held one; zero or more
        // means it is already leaving and needs no impulse.
        const float vn = b2Dot(closing, n);
        if (vn >= 0) continue;
        b2MassData mass;
        other->GetMassData(&mass);
        // Box2D gives the inertia about the body's origin, while the impulse formula needs it
        // about the centre of mass.
        const float inertia = mass.I - mass.mass * b2Dot(mass.center, mass.center);
        const float rn = b2Cross(rO, n);
        // The held body's mass is left out, so it acts as immovable. For a central hit with mass
        // 2, k is 0.5; closing at 3 without bounce takes an impulse of 6, which stops the approach
        // exactly. A body with fixed rotation has no inertia, and its turning term is dropped.
        const float k = 1.0f / std::max(mass.mass, 1e-6f) + (inertia > 0 ? rn * rn / inertia : 0.0f);
        const float bounce = vn < -c->GetRestitutionThreshold() ? c->GetRestitution() : 0.0f;
        other->ApplyLinearImpulse((-(1 + bounce) * vn / k) * n, point, true);
    }
}
}  // namespace

void HingeJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    Apply();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) {
        LogWarning("HingeJoint2D '", Owner().Name(), "': limits must be numbers; kept ", limits_.min, "..",
                   limits_.max);
        return;
    }
    if (limits.min > limits.max) std::swap(limits.min, limits.max);
    limits_ = limits;
    Apply();
}

void HingeJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    Apply();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    if (!std::isfinite(motor.motorSpeed)) motor.motorSpeed = 0;
    // A negative or non-finite torque becomes 0, which leaves the motor without any force.
    motor.maxMotorTorque = std::isfinite(motor.maxMotorTorque) ? std::max(motor.maxMotorTorque, 0.0f) : 0.0f;
    motor_ = motor;
    Apply();
}

float HingeJoint2D::JointAngle() const {
    b2Joint* j = Live();
    return j ? Revolute(j)->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    b2Joint* j = Live();
    return j ? Revolute(j)->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

void HingeJoint2D::Apply() {
    b2Joint* j = Live();
    if (!j) return;
    b2RevoluteJoint* r = Revolute(j);
    r->EnableLimit(useLimits_);
    // Box2D requires lower <= upper, which SetLimits ensures by swapping.
    r->SetLimits(limits_.min * Mathf::Deg2Rad, limits_.max * Mathf::Deg2Rad);
    r->EnableMotor(useMotor_);
    r->SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
    r->SetMaxMotorTorque(motor_.maxMotorTorque);
    // Sleeping bodies are not simulated, so without waking them a new motor speed or limit could
    // go unnoticed.
    r->GetBodyA()->SetAwake(true);
    r->GetBodyB()->SetAwake(true);
}

b2Joint* HingeJoint2D::Make(const JointFrame2D& frame) {
    b2RevoluteJointDef def;
    def.bodyA = frame.bodyA;
    def.bodyB = frame.bodyB;
    def.localAnchorA = detail::ToB2(frame.localAnchorA);
    def.localAnchorB = detail::ToB2(frame.localAnchorB);
    // The reference angle comes from the frame, not from the present pose, so a joint that is made
    // again can keep its old zero.
    def.referenceAngle = frame.referenceAngle;
    def.collideConnected = frame.collideConnected;
    def.enableLimit = useLimits_;
    def.lowerAngle = limits_.min * Mathf::Deg2Rad;
    def.upperAngle = limits_.max * Mathf::Deg2Rad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    return frame.world->CreateJoint(&def);
}

void HingeJoint2D::AfterStep() {
    b2Joint* j = Live();
    if (!j) return;
    b2RevoluteJoint* r = Revolute(j);
    b2Body* a = r->GetBodyA();
    b2Body* b = r->GetBodyB();
    // The joint's own body is the one put back; a static or kinematic one is where it is told to be.
    if (b->GetType() != b2_dynamicBody) return;
    constexpr float kLinearTolerance = 0.005f;
    constexpr float kAngularTolerance = 0.5f * Mathf::Deg2Rad;
    // The same angle that Box2D's limits use. With an upper limit of 30 degrees and a body at 32,
    // clamped is 30 and the 2 degrees of excess pass the half-degree tolerance.
    const float angle = b->GetAngle() - a->GetAngle() - r->GetReferenceAngle();
    float clamped = angle;
    if (r->IsLimitEnabled()) clamped = std::clamp(angle, r->GetLowerLimit(), r->GetUpperLimit());
    const b2Vec2 pin = a->GetWorldPoint(r->GetLocalAnchorA());
    const b2Vec2 held = b->GetWorldPoint(r->GetLocalAnchorB());
    const bool pastLimit = std::fabs(angle - clamped) > kAngularTolerance;
    const bool offPin = (held - pin).Length() > kLinearTolerance;
    if (!pastLimit && !offPin) return;
    // A body that only slipped off its pin keeps its angle and is just shifted.
    const float turned = pastLimit ? a->GetAngle() + r->GetReferenceAngle() + clamped : b->GetAngle();
    const b2Rot rot(turned);
    // Subtracting the turned local anchor from the pin gives the origin that lands the anchor on
    // the pin.
    b->SetTransform(pin - b2Mul(rot, r->GetLocalAnchorB()), turned);
    // No spin on into the limit, and the pin moves with body A.
    float spin = b->GetAngularVelocity();
    const float relative = spin - a->GetAngularVelocity();
    // Only spin that leads further past the limit is dropped; at the upper limit a relative spin
    // back down is kept.
    if (pastLimit && ((clamped >= r->GetUpperLimit() && relative > 0) ||
                      (clamped <= r->GetLowerLimit() && relative < 0))) {
        spin = a->GetAngularVelocity();
    }
    const b2Vec2 rA = pin - a->GetWorldCenter();
    // Must be read after SetTransform, which moves the centre of mass.
    const b2Vec2 rB = pin - b->GetWorldCenter();
    const b2Vec2 pinVelocity = a->GetLinearVelocity() + b2Cross(a->GetAngularVelocity(), rA);
    b->SetAngularVelocity(spin);
    // Chosen so that the point of the body at the pin moves exactly as body A does there.
    b->SetLinearVelocity(pinVelocity - b2Cross(spin, rB));
    // Comes last because it measures against the held body's corrected pose and velocity.
    PushClear(b);
}

void HingeJoint2D::DumpFields(nlohmann::json& out) const {
    Joint2D::DumpFields(out);
    out["angle"] = JointAngle();
    out["useLimits"] = useLimits_;
    out["useMotor"] = useMotor_;
}

}  // namespace tb
