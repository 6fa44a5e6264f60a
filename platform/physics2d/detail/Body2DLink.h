#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Vector2.h"

namespace tb {
class Collider2D;
}

namespace tb::detail {

class World2D;

// The world's bookkeeping for one enabled Rigidbody2D.
struct Body2DLink {
    World2D* world = nullptr;
    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;
    uint32_t version = 0;  // the transform version the world last saw
    size_t slot = 0;
    std::optional<Vector2> movePosition;
    std::optional<float> moveRotation;  // radians
    // A kinematic move borrows the body's velocity for one step; this is what it had before.
    b2Vec2 restVelocity{0, 0};
    float restSpin = 0.0f;
    bool moving = false;
    b2Vec2 frozenPosition{0, 0};  // where frozen axes hold the body
    bool needsMass = true;
};

}  // namespace tb::detail
