#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

class b2Body;
class b2Joint;
class b2World;

namespace tb {

class Rigidbody2D;

namespace detail {
class World2D;
struct Joint2DLink;
}  // namespace detail

// What a joint is made from when it enters the world: its two bodies and where it holds each,
// in Box2D's terms. Body A is the connected body (or the world), body B the joint's own.
struct JointFrame2D {
    b2World* world = nullptr;
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    Vector2 localAnchorA;
    Vector2 localAnchorB;
    float referenceAngle = 0;  // radians: B's angle minus A's when the joint was first made
    bool collideConnected = false;
};

// Base of the 2D joints. A joint sits on an object with a Rigidbody2D and holds that body to its
// connected body, or to a fixed point of the world when there is none.
//
// Lifetime: the joint lives in the world while it, its own body and its connected body are all
// enabled; disabling any of them takes it out and enabling them again puts it back as it was
// (same anchors, same reference angle). Destroying the connected body breaks the joint for good
// (IsBroken): it never falls back to holding its body to the world.
class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* ConnectedBody() const { return connected_.Get(); }
    // Null: held to the world at ConnectedAnchor (a world point). Takes effect at the next step.
    void SetConnectedBody(Rigidbody2D* body);
    // Where the joint holds its own body, in its object's local space.
    Vector2 Anchor() const { return anchor_; }
    void SetAnchor(Vector2 local);
    // Where it holds the connected body: in that body's object's local space, or in world space
    // without one. With autoConfigureConnectedAnchor (the default) it is worked out, once, as the
    // point under Anchor when the joint first enters the world.
    Vector2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 anchor);
    bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on) { autoConfigure_ = on; }
    // Whether the two bodies still collide with each other.
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);

    // In the world now.
    bool IsConnected() const;
    bool IsBroken() const { return broken_ || (hadConnected_ && !connected_); }
    // What the joint applied over the last step to hold its body (N and N·m).
    Vector2 ReactionForce() const;
    float ReactionTorque() const;

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

protected:
    Joint2D();
    // Makes the Box2D joint.
    virtual b2Joint* Make(const JointFrame2D& frame) = 0;
    // The joint as it lives in the world, or null.
    b2Joint* Live() const;
    // Settings that need a new Box2D joint (anchors): it is made again at the next step.
    void Rebuild();
    // Called after every step while the joint is in the world.
    virtual void AfterStep() {}

private:
    friend class detail::World2D;

    std::unique_ptr<detail::Joint2DLink> link_;
    Ref<Rigidbody2D> connected_;
    bool hadConnected_ = false;
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool configured_ = false;
    std::optional<float> referenceAngle_;
    bool enableCollision_ = false;
    bool broken_ = false;
};

}  // namespace tb
