#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace tb {

namespace detail {
class PhysicsWorld;
class DynamicsWorld;
struct BodyLink;
}  // namespace detail

// A body moved by the 3D physics. Its colliders are those on its object and on descendants that
// have no Rigidbody of their own. Fields may be set before the body enters the world (in a scene
// builder, before Awake); they apply when it does.
//
// Per fixed step of length dt, before contacts are solved:
//   v ← v / (1 + drag·dt),  ω ← ω / (1 + angularDrag·dt),  |ω| ≤ maxAngularVelocity,
// then forces and gravity add F·dt/m (see ForceMode). A body that has been nearly still for a
// while sleeps; a sleeping body reads exactly zero velocity until something wakes it.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    // A kinematic body is moved by its transform or MovePosition/MoveRotation, pushes dynamic
    // bodies and is pushed by nothing.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation Interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation);
    tb::CollisionDetectionMode CollisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(tb::CollisionDetectionMode mode);

    // World space, m/s.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    // World space, radians per second about the axis (left-hand rule).
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);
    float MaxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // In the transform's local space. Unless set, the volume-weighted centre of the colliders.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;

    // Forces act over the next fixed step, impulses and velocity changes at once (see ForceMode).
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
    // A force at a world point also turns the body about its centre of mass.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `position` at its centre of mass, with the force falling off
    // linearly to zero at `radius` (no fall-off when radius is 0). upwardsModifier moves the
    // explosion that far below its position, which lifts what it throws.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Velocity of the body at a world point.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // A kinematic body travels there during the next step, pushing what is in the way; a dynamic
    // body is placed there before the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // The pose of the body as the physics sees it (the transform may show an interpolated one).
    // Setting it places the body and its transform at once.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    friend class detail::PhysicsWorld;
    friend class detail::DynamicsWorld;

    void ApplyForce(Vector3 force, ForceMode mode);
    void ApplyTorque(Vector3 torque, ForceMode mode);
    void SettingsChanged();
    Vector3 LinearFactor() const;
    Vector3 AngularFactor() const;

    std::unique_ptr<detail::BodyLink> link_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    tb::CollisionDetectionMode detection_ = tb::CollisionDetectionMode::Discrete;
    std::optional<Vector3> centerOfMass_;
    // Kept while the body is out of the world, and the forces given before it entered.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingForce_;
    Vector3 pendingTorque_;
};

}  // namespace tb
