#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {

class Collider;
class Rigidbody;
class Transform;

// Where a ray or sweep met a collider. The Refs empty themselves when their targets are destroyed,
// so a hit may be kept across frames. transform is the collider's attached rigidbody's transform
// when it has one, else the collider's own; triangleIndex is set for triangle meshes only.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    int triangleIndex = -1;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<Transform> transform;
};

}  // namespace tb
