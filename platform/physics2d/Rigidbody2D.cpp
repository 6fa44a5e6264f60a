/*
 * Presents a Box2D body as a component: accessors use the live body when there is one, and mostly
 * fall back on stored fields or the transform when there is not. Enabling and disabling add it to
 * and remove it from the world. Settings are stored here first and then announced through
 * SettingsChanged. Angles are in degrees at this interface and in radians inside Box2D and the
 * link.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/Physics2DSystem.h"
#include "platform/physics2d/detail/Body2DLink.h"
#include "platform/physics2d/detail/Shapes2D.h"
#include "platform/physics2d/detail/World2D.h"

namespace tb {

using detail::FromB2;
using detail::ToB2;

namespace {

// Covers both a missing link and a link without a body, so callers have one null test for the two
// states.
b2Body* Live(const std::unique_ptr<detail::Body2DLink>& link) {
    return link ? link->body : nullptr;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Rigidbody2D::OnEnable() {
    if (Physics2DSystem* system = Physics2DSystem::Get()) system->World().Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Rigidbody2D::SettingsChanged() {
    if (link_ && link_->world) link_->world->SettingsChanged(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    SettingsChanged();
}

void Rigidbody2D::SetMass(float mass) {
    // The floor keeps the mass positive, since AddForce divides by it; a mass of 0 is stored as
    // 0.000001.
    mass_ = std::max(mass, 1e-6f);
    SettingsChanged();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    SettingsChanged();
}

void Rigidbody2D::SetDrag(float drag) {
    // A negative drag would speed the body up, so it becomes 0.
    drag_ = std::max(drag, 0.0f);
    SettingsChanged();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    SettingsChanged();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    SettingsChanged();
}

// Only the rotation flag changes. Turning it off with all flags set gives 7 & ~4 = 3, which is
// FreezePosition. The casts are needed because the enum defines no ~ operator.
void Rigidbody2D::SetFreezeRotation(bool on) {
    SetConstraints(on ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                      : static_cast<RigidbodyConstraints2D>(
                            static_cast<uint32_t>(constraints_) &
                            ~static_cast<uint32_t>(RigidbodyConstraints2D::FreezeRotation)));
}

void Rigidbody2D::SetIsBullet(bool on) {
    bullet_ = on;
    SettingsChanged();
}

Vector2 Rigidbody2D::Velocity() const {
    // With a live body velocity_ is not consulted, and it may be out of date because SetVelocity
    // then writes to the body alone.
    if (const b2Body* b = Live(link_)) return b->IsAwake() ? FromB2(b->GetLinearVelocity()) : Vector2::zero();
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (b2Body* b = Live(link_)) {
        // The value is dropped for a static body, not kept for a later change of type.
        if (b->GetType() == b2_staticBody) return;
        b->SetLinearVelocity(ToB2(velocity));  // wakes the body when non-zero
    } else {
        velocity_ = velocity;
    }
}

float Rigidbody2D::AngularVelocity() const {
    if (const b2Body* b = Live(link_)) return b->IsAwake() ? b->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (b2Body* b = Live(link_)) {
        if (b->GetType() == b2_staticBody) return;
        b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    } else {
        angularVelocity_ = degreesPerSecond;
    }
}

float Rigidbody2D::Inertia() const {
    const b2Body* b = Live(link_);
    if (!b) return 0.0f;
    // Box2D reports inertia about the body's origin, so the parallel-axis term m·d² is taken off
    // to get it about the centre of mass. For 1.5 reported, mass 2 and a centre 0.5 from the
    // origin, the result is 1.5 - 2·0.25 = 1.
    return b->GetInertia() - b->GetMass() * b2Dot(b->GetLocalCenter(), b->GetLocalCenter());
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    if (const b2Body* b = Live(link_)) return FromB2(b->GetWorldCenter());
    const Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = Live(link_);
    if (!b) {
        // Without a body an impulse goes straight into the stored velocity: (4, 0) on a mass of 2
        // adds (2, 0). A Force is dropped, as it acts only over a step.
        if (mode == ForceMode2D::Impulse) velocity_ += force / mass_;
        return;
    }
    if (b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Force) {
        // The last argument wakes a sleeping body, which would otherwise ignore the force.
        b->ApplyForceToCenter(ToB2(force), true);
    } else {
        b->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode) {
    // Turns the force by the body's angle without applying scale: at 90 degrees c is 0 and s is 1,
    // so a local (1, 0) becomes (0, 1).
    const float a = Rotation() * Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    AddForce({c * localForce.x - s * localForce.y, s * localForce.x + c * localForce.y}, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    b2Body* b = Live(link_);
    // Unlike AddForce, this drops impulses too when there is no body.
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Force) {
        b->ApplyForce(ToB2(force), ToB2(position), true);
    } else {
        b->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = Live(link_);
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Force) {
        b->ApplyTorque(torque, true);
    } else {
        b->ApplyAngularImpulse(torque, true);
    }
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    // A point's velocity includes the spin about the centre of mass. Asleep, it is zero; with no
    // body, it is the stored linear velocity alone, without angularVelocity_.
    if (const b2Body* b = Live(link_); b && b->IsAwake())
        return FromB2(b->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
    return Live(link_) ? Vector2::zero() : velocity_;
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // When linked, the target is only recorded, so Position() does not change at once and a later
    // call overwrites it. Unlinked, the transform moves immediately and keeps its z.
    if (link_) {
        link_->movePosition = position;
    } else {
        const Vector3 p = GetTransform().Position();
        GetTransform().SetPosition({position.x, position.y, p.z});
    }
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (link_) {
        link_->moveRotation = degrees * Mathf::Deg2Rad;
    } else {
        // This replaces the whole rotation, so any tilt about X or Y is lost.
        GetTransform().SetRotation(Quaternion::AngleAxis(degrees, Vector3::forward()));
    }
}

Vector2 Rigidbody2D::Position() const {
    if (const b2Body* b = Live(link_)) return FromB2(b->GetPosition());
    const Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    const Vector3 p = GetTransform().Position();
    GetTransform().SetPosition({position.x, position.y, p.z});
    // The transform must be written first: FollowTransform receives only this component, so the
    // new position reaches it that way.
    if (link_ && link_->world) link_->world->FollowTransform(*this);
}

float Rigidbody2D::Rotation() const {
    if (const b2Body* b = Live(link_)) return b->GetAngle() * Mathf::Rad2Deg;
    return detail::PlaneAngle(GetTransform()) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    GetTransform().SetRotation(Quaternion::AngleAxis(degrees, Vector3::forward()));
    if (link_ && link_->world) link_->world->FollowTransform(*this);
}

bool Rigidbody2D::IsSleeping() const {
    const b2Body* b = Live(link_);
    // Static bodies and a missing body both count as not sleeping.
    return b && b->GetType() != b2_staticBody && !b->IsAwake();
}

void Rigidbody2D::Sleep() {
    // Box2D zeroes the velocities and pending forces of a body put to sleep, so waking it does not
    // bring its motion back.
    if (b2Body* b = Live(link_)) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = Live(link_); b && b->GetType() != b2_staticBody) b->SetAwake(true);
}

void Rigidbody2D::DumpFields(nlohmann::json& out) const {
    // Going through Velocity() makes the dump show the live body's value when there is one.
    const Vector2 v = Velocity();
    out["bodyType"] = static_cast<int>(bodyType_);
    out["mass"] = mass_;
    out["velocity"] = {v.x, v.y};
    out["sleeping"] = IsSleeping();
}

}  // namespace tb
