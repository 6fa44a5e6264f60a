#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/Physics2DTypes.h"

namespace tb {

namespace detail {
class World2D;
struct Body2DLink;
}  // namespace detail

// A body moved by the 2D physics in the world's XY plane; angles are degrees about Z (counter-
// clockwise as the default camera sees it). Its colliders are those on its object and on
// descendants without a Rigidbody2D of their own. Fields may be set before the body enters the
// world; they apply when it does.
//
// Per fixed step of length dt, before contacts are solved (Box2D's order: forces, then drag):
//   v ← (v + (gravityScale·g + F/m)·dt) / (1 + drag·dt),  ω ← (ω + τ·dt/I) / (1 + angularDrag·dt).
// A body at rest sleeps and reads zero velocity.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool on) { SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // The mass as set; the rotational inertia comes from the colliders' shapes at this mass.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints2D Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool FreezeRotation() const { return HasFlags(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool on);
    // A bullet is swept against other moving bodies too, not just static ones.
    bool IsBullet() const { return bullet_; }
    void SetIsBullet(bool on);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float Inertia() const;
    Vector2 WorldCenterOfMass() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    // Counter-clockwise positive (N·m, or N·m·s as an impulse).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    Vector2 GetPointVelocity(Vector2 worldPoint) const;

    // A kinematic body travels there during the next step (pushing what is in the way); a
    // dynamic one is placed there before the next step.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // The pose of the body as the physics sees it; setting it places body and transform at once.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    friend class detail::World2D;

    void SettingsChanged();

    std::unique_ptr<detail::Body2DLink> link_;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool bullet_ = false;
    // Kept while the body is out of the world.
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
};

}  // namespace tb
