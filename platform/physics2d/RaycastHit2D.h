#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace tb {

class Collider2D;
class Rigidbody2D;
class Transform;

// The result of a 2D cast; it tests true when something was hit. fraction is the distance over
// the cast's length (0 for a cast that starts inside a collider). transform is the collider's
// rigidbody's when it has one.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Transform> transform;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace tb
