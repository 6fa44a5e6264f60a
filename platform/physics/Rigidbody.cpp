/*
 * Keeps a body's settings and motion, and passes them to a Bullet body while the physics world
 * holds one. Most methods branch on Live: with a live body they read or write Bullet directly,
 * otherwise they fall back to the stored velocities, the pending forces or the transform. OnEnable
 * hands the component to the world; OnDisable and the destructor take it out again. The public
 * force calls all funnel into ApplyForce and ApplyTorque, which ignore kinematic bodies.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/detail/BodyLink.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace tb {

using detail::FromBt;
using detail::ToBt;

namespace {

// Null until the body has actually entered the world, even if its link exists. Code that tests
// link_->world instead asks only whether the world knows this component, which can be true
// earlier.
btRigidBody* Live(const std::unique_ptr<detail::BodyLink>& link) {
    return link && link->inWorld ? link->rb.get() : nullptr;
}

// Inertia times a vector, in world space: what turns an angular acceleration into a torque.
btVector3 InertiaTimes(const btRigidBody& rb, const btVector3& v) {
    const btMatrix3x3& r = rb.getWorldTransform().getBasis();
    // Bullet stores the inverse of each principal moment, with 0 for an axis that cannot turn.
    // Such an axis yields 0 instead of a division by zero; an inverse of 0.5 turns a local 3 into
    // 6.
    const btVector3& inv = rb.getInvInertiaDiagLocal();
    const btVector3 local = v * r;  // rᵀ·v
    const btVector3 scaled(inv.x() > 0 ? local.x() / inv.x() : 0, inv.y() > 0 ? local.y() / inv.y() : 0,
                           inv.z() > 0 ? local.z() / inv.z() : 0);
    return r * scaled;
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Covers destruction without a prior OnDisable. A component that was never enabled has no link
    // and skips this.
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Get()) system->World().Add(*this);
}

void Rigidbody::OnDisable() {
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Rigidbody::SettingsChanged() {
    if (link_ && link_->world) link_->world->SettingsChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps mass_ positive, because ApplyForce and ApplyTorque divide by it; a mass of 0
    // becomes 1e-7.
    mass_ = std::max(mass, 1e-7f);
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    // A negative drag would make the damping divisor 1 + drag·dt smaller than 1 and speed the body
    // up.
    drag_ = std::max(drag, 0.0f);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool on) {
    if (on == isKinematic_) return;
    if (on) {
        // Clears the stored velocities, so motion set before the switch does not come back when
        // the body turns dynamic again.
        velocity_ = angularVelocity_ = Vector3::zero();
    }
    isKinematic_ = on;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (btRigidBody* rb = Live(link_)) {
        // Motion already under way along a newly frozen axis stops now: with FreezePositionY a
        // velocity of (3, 2, 0) becomes (3, 0, 0).
        rb->setLinearVelocity(rb->getLinearVelocity() * ToBt(LinearFactor()));
        rb->setAngularVelocity(rb->getAngularVelocity() * ToBt(AngularFactor()));
    }
    SettingsChanged();
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) {
    interpolation_ = interpolation;
}

void Rigidbody::SetCollisionDetectionMode(tb::CollisionDetectionMode mode) {
    detection_ = mode;
    SettingsChanged();
}

// A multiplier per world axis, 0 where frozen and 1 where free: freezing X and Z gives (0, 1, 0).
Vector3 Rigidbody::LinearFactor() const {
    return {HasFlags(constraints_, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasFlags(constraints_, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasFlags(constraints_, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

Vector3 Rigidbody::AngularFactor() const {
    return {HasFlags(constraints_, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasFlags(constraints_, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasFlags(constraints_, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// ---- velocities --------------------------------------------------------------------------------

Vector3 Rigidbody::Velocity() const {
    if (const btRigidBody* rb = Live(link_)) {
        // A sleeping body reports exact zero, whatever velocity Bullet still stores for it.
        return rb->getActivationState() == ISLAND_SLEEPING ? Vector3::zero()
                                                           : FromBt(rb->getLinearVelocity());
    }
    return velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    velocity = velocity * LinearFactor();
    if (btRigidBody* rb = Live(link_)) {
        if (isKinematic_) return;
        rb->setLinearVelocity(ToBt(velocity));
        // Only a non-zero velocity wakes the body, so writing zero to a sleeping one leaves it
        // asleep.
        if (velocity != Vector3::zero()) rb->activate(true);
    } else {
        velocity_ = velocity;
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    if (const btRigidBody* rb = Live(link_)) {
        return rb->getActivationState() == ISLAND_SLEEPING ? Vector3::zero()
                                                           : FromBt(rb->getAngularVelocity());
    }
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    // Frozen axes are removed before the length is limited, so they use up none of the allowance.
    // With the limit at 7 and X frozen, (6, 0, 8) becomes (0, 0, 8) and then (0, 0, 7); clamping
    // first would leave only 5.6 on Z.
    angularVelocity = Vector3::ClampMagnitude(angularVelocity * AngularFactor(), maxAngularVelocity_);
    if (btRigidBody* rb = Live(link_)) {
        if (isKinematic_) return;
        rb->setAngularVelocity(ToBt(angularVelocity));
        if (angularVelocity != Vector3::zero()) rb->activate(true);
    } else {
        angularVelocity_ = angularVelocity;
    }
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // Adds the spin's share ω × r, with r measured from the centre of mass. For ω = (0, 2, 0) and
    // r = (1, 0, 0) that share is (0, 0, -2).
    return Velocity() + Vector3::Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

// ---- centre of mass ------------------------------------------------------------------------------

Vector3 Rigidbody::CenterOfMass() const {
    if (centerOfMass_) return *centerOfMass_;
    if (link_ && link_->rb) {
        const Transform& t = GetTransform();
        // comOffset is rotated with the transform but not scaled, so it goes out to world space
        // and back to become a true local point.
        return t.InverseTransformPoint(t.Position() + t.Rotation() * link_->comOffset);
    }
    return Vector3::zero();
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    centerOfMass_ = local;
    if (link_ && link_->world) link_->world->CenterChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass_.reset();
    if (link_ && link_->world) link_->world->CenterChanged(*this);
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (const btRigidBody* rb = Live(link_)) return FromBt(rb->getCenterOfMassPosition());
    // Without a live body or an explicit centre, the transform's origin serves as the centre of
    // mass.
    return GetTransform().TransformPoint(centerOfMass_.value_or(Vector3::zero()));
}

// ---- forces ------------------------------------------------------------------------------------

void Rigidbody::ApplyForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* rb = Live(link_);
    switch (mode) {
        case ForceMode::Acceleration:
            // Turns the acceleration into the force that causes it, then shares the Force path: 3
            // on a mass of 2 becomes 6.
            force *= mass_;
            [[fallthrough]];
        case ForceMode::Force:
            if (rb) {
                rb->applyCentralForce(ToBt(force));
            } else {
                pendingForce_ += force;
            }
            break;
        case ForceMode::Impulse:
            // Turns the impulse into a change of velocity and shares the path below: 6 on a mass
            // of 2 becomes 3.
            force /= mass_;
            [[fallthrough]];
        case ForceMode::VelocityChange:
            if (rb) {
                // Writing the velocity directly bypasses Bullet's own linear factor, so frozen
                // axes are masked here by hand.
                rb->setLinearVelocity(rb->getLinearVelocity() + ToBt(force * LinearFactor()));
            } else {
                velocity_ += force * LinearFactor();
            }
            break;
    }
    // Bullet does not wake a body when a force is applied, and a sleeping body would not move. A
    // zero force lets it sleep on.
    if (rb && force != Vector3::zero()) rb->activate(true);
}

void Rigidbody::ApplyTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* rb = Live(link_);
    if (!rb) {
        // Before the body exists its inertia is unknown; torques wait for it, turns apply as given.
        if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
            // Mass stands in for the unknown inertia here and in the impulse case below: an
            // impulse of 4 on a mass of 2 adds 2 rad/s.
            pendingTorque_ += mode == ForceMode::Acceleration ? torque * mass_ : torque;
        } else {
            angularVelocity_ += torque * AngularFactor() / (mode == ForceMode::Impulse ? mass_ : 1.0f);
        }
        return;
    }
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            rb->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Bullet will multiply the torque by the inverse inertia, so multiplying by the
            // inertia first leaves the requested angular acceleration.
            rb->applyTorque(InertiaTimes(*rb, t));
            break;
        case ForceMode::Impulse:
            rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
            break;
    }
    if (torque != Vector3::zero()) rb->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    ApplyForce(force, mode);
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    ApplyForce(Rotation() * localForce, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    ApplyTorque(torque, mode);
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
    ApplyTorque(Rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    // The turn needs a true force or impulse: the mass-free modes are scaled by the mass first.
    const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // A VelocityChange of 1 on a mass of 2 becomes an impulse of 2. ApplyForce divides it back to
    // 1, while the torque below uses the full 2.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) force *= mass_;
    const ForceMode asMode = atOnce ? ForceMode::Impulse : ForceMode::Force;
    ApplyForce(force, asMode);
    // The lever arm runs from the centre of mass, so a force applied exactly there causes no turn.
    ApplyTorque(Vector3::Cross(position - WorldCenterOfMass(), force), asMode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 center = WorldCenterOfMass();
    // The lowered point sets only the direction of the push; range and fall-off use the distance
    // to the real position.
    const Vector3 from = position - Vector3(0.0f, upwardsModifier, 0.0f);
    const float distance = Vector3::Distance(center, position);
    if (radius > 0.0f && distance > radius) return;
    // With force 10, radius 5 and distance 2 the fall-off is 0.6, giving a push of 6.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    Vector3 direction = (center - from).Normalized();
    // A body centred exactly on the blast has no direction away from it and would get no push, so
    // it goes up.
    if (direction == Vector3::zero()) direction = Vector3::up();
    ApplyForce(direction * (force * falloff), mode);
}

// ---- moving --------------------------------------------------------------------------------------

void Rigidbody::MovePosition(Vector3 position) {
    // The target waits in the link for the world to use, and a later call replaces one still
    // waiting. Outside the world the transform moves at once.
    if (link_ && link_->world) {
        link_->movePosition = position;
    } else {
        GetTransform().SetPosition(position);
    }
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (link_ && link_->world) {
        link_->moveRotation = rotation.Normalized();
    } else {
        GetTransform().SetRotation(rotation);
    }
}

Vector3 Rigidbody::Position() const {
    if (const btRigidBody* rb = Live(link_)) {
        const btTransform& com = rb->getCenterOfMassTransform();
        // Bullet tracks the centre of mass, so the rotated offset is taken off to get the
        // transform's origin. An unrotated body with its centre at (0, 3, 0) and offset (0, 1, 0)
        // is at (0, 2, 0).
        return FromBt(com.getOrigin()) - FromBt(com.getRotation()) * link_->comOffset;
    }
    return GetTransform().Position();
}

void Rigidbody::SetPosition(Vector3 position) {
    // Moving the transform is what places the body; the world follows it at once.
    GetTransform().SetPosition(position);
    if (link_ && link_->world) link_->world->FollowTransform(*this);
}

Quaternion Rigidbody::Rotation() const {
    if (const btRigidBody* rb = Live(link_)) return FromBt(rb->getCenterOfMassTransform().getRotation());
    return GetTransform().Rotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
    if (link_ && link_->world) link_->world->FollowTransform(*this);
}

// ---- sleeping ------------------------------------------------------------------------------------

bool Rigidbody::IsSleeping() const {
    const btRigidBody* rb = Live(link_);
    // Kinematic bodies and bodies outside the world never count as sleeping.
    return rb && !isKinematic_ && rb->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    btRigidBody* rb = Live(link_);
    if (!rb || isKinematic_) return;
    // The velocities are zeroed first so that a later wake-up does not resume the old motion.
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // activate also restarts Bullet's sleep timer, so the body does not doze off again
    // immediately.
    if (btRigidBody* rb = Live(link_); rb && !isKinematic_) rb->activate(true);
}

void Rigidbody::DumpFields(nlohmann::json& out) const {
    // Read through the getter, so the dump shows zero for a sleeping body and the stored velocity
    // for one outside the world.
    const Vector3 v = Velocity();
    out["mass"] = mass_;
    out["isKinematic"] = isKinematic_;
    out["useGravity"] = useGravity_;
    out["velocity"] = {v.x, v.y, v.z};
    out["sleeping"] = IsSleeping();
}

}  // namespace tb
