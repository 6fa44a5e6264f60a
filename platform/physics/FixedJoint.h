#pragma once

#include "platform/physics/Joint.h"

namespace tb {

// Holds its body to the connected body (or the world) as it stood when the joint was made: parts
// glued together that still break apart when the connected body goes.
class FixedJoint : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> Make(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                            const btTransform& inB) override;
};

}  // namespace tb
