#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace tb {

class Rigidbody;

namespace detail {
class PhysicsWorld;
struct JointLink;
}  // namespace detail

// Base of the 3D joints. A joint sits on an object with a Rigidbody and holds that body to its
// connected body, or to the world where it stood when there is none.
//
// The joint's frame: Anchor (in its object's local space) with Axis (local) as the frame's +Z.
// When the joint first enters the world the same frame is written down in the connected body's
// local space (or in world space), so the bodies' pose then is the joint's rest, and a body that
// is disabled and enabled again gets the same joint back. Destroying the connected body breaks
// the joint for good (IsBroken); it never falls back to holding its body to the world.
class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 Anchor() const { return anchor_; }
    void SetAnchor(Vector3 local);
    Vector3 Axis() const { return axis_; }
    // A zero axis is refused (the old one stays).
    void SetAxis(Vector3 local);
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);

    bool IsConnected() const;
    bool IsBroken() const { return broken_ || (hadConnected_ && !connected_); }

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

protected:
    Joint();
    // Makes the Bullet constraint between the two bodies' centres of mass frames.
    virtual std::unique_ptr<btTypedConstraint> Make(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                                    const btTransform& inB) = 0;
    btTypedConstraint* Live() const;
    // Settings that need a new constraint: it is made again at the next step.
    void Rebuild();
    // Called after every step while the joint is in the world.
    virtual void AfterStep() {}

private:
    friend class detail::PhysicsWorld;

    std::unique_ptr<detail::JointLink> link_;
    Ref<Rigidbody> connected_;
    bool hadConnected_ = false;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::right();
    // The frame on the connected side, in its object's local space (or world space), once made.
    bool configured_ = false;
    Vector3 connectedPosition_;
    Quaternion connectedRotation_;
    bool enableCollision_ = false;
    bool broken_ = false;
};

}  // namespace tb
