#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/detail/ColliderShape.h"
#include "platform/physics/detail/ObjectTag.h"

namespace tb::detail {

class PhysicsWorld;

// The world's bookkeeping for one enabled Rigidbody.
struct BodyLink {
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    // Shapes of colliders that left the body; the body may still point at them until it is rebuilt.
    std::vector<ColliderShape> retired;
    ObjectTag tag;
    std::vector<Collider*> colliders;  // attached colliders, solid and triggers
    // From the transform's origin to the centre of mass, in the transform's rotated frame. Bullet
    // keeps bodies at their centre of mass.
    Vector3 comOffset;
    btVector3 unitInertia{0.1f, 0.1f, 0.1f};  // principal moments for a mass of 1
    float innerRadius = 0.0f;                 // of the single convex shape; 0 for a compound
    Vector3 scale = Vector3::one();           // the transform's lossy scale when the shapes were built
    uint32_t version = 0;                     // the transform version the world last saw
    // Transform poses after the last two steps, for interpolation.
    Vector3 prevPosition, position;
    Quaternion prevRotation, rotation;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    size_t slot = 0;  // index in the world's body list
    bool needsRebuild = true;
    bool inWorld = false;
};

}  // namespace tb::detail
