#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class Rigidbody;
class Transform;
}  // namespace tb

namespace Plug {

// One point of a cable's chain, in world space: free, or bound to a transform it follows.
struct CableParticle {
    tb::Vector3 position;
    tb::Vector3 oldPosition;
    tb::Ref<tb::Transform> boundTransform;
    tb::Ref<tb::Rigidbody> boundRigidbody;

    // Free once unbound, or when what it was bound to has been destroyed.
    bool IsFree() const { return !boundTransform; }
    // Follows `transform` from now on, starting where it is (and at rest).
    void Bind(tb::Transform* transform);
};

}  // namespace Plug
