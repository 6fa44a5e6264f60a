#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "platform/math/Vector3.h"
#include "platform/physics/detail/ColliderShape.h"
#include "platform/physics/detail/ObjectTag.h"

namespace tb::detail {

class PhysicsWorld;

// The world's bookkeeping for one enabled collider.
struct ColliderLink {
    PhysicsWorld* world = nullptr;
    ColliderShape shape;
    // Static colliders and triggers have a Bullet object of their own; solid colliders of a body
    // are part of the body's object instead.
    std::unique_ptr<btCollisionObject> object;
    ObjectTag tag;
    Rigidbody* body = nullptr;
    // Pose of the shape relative to the body's transform pose (attached colliders only).
    btTransform local = btTransform::getIdentity();
    Vector3 scale = Vector3::one();  // the lossy scale the shape was built for
    uint64_t source = 0;             // the collider's shape source version the shape was built from
    uint32_t version = 0;            // the transform version the world last saw
    size_t slot = 0;                 // index in the world's collider list
    bool inBody = false;             // the shape is part of the body's object
    bool pendingAttach = true;
    bool shapeDirty = true;
    bool inWorld = false;  // `object` has been added to Bullet
};

}  // namespace tb::detail
