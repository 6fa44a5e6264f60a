/*
 * Builds the Bullet constraint that locks two bodies together, with no relative movement or turn
 * left free.
 */
#include "platform/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

namespace tb {

std::unique_ptr<btTypedConstraint> FixedJoint::Make(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                                    const btTransform& inB) {
    return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}

}  // namespace tb
