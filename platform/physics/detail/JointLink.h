#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace tb::detail {

class PhysicsWorld;

// The world's bookkeeping for one enabled joint.
struct JointLink {
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    const btRigidBody* bodyA = nullptr;
    const btRigidBody* bodyB = nullptr;
};

}  // namespace tb::detail
