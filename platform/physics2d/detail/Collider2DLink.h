#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace tb {
class Rigidbody2D;
}

namespace tb::detail {

class World2D;

// The world's bookkeeping for one enabled 2D collider: its fixtures live on its body's b2Body,
// or on a static b2Body of its own when it has no body.
struct Collider2DLink {
    World2D* world = nullptr;
    std::vector<b2Fixture*> fixtures;
    b2Body* ownBody = nullptr;
    Rigidbody2D* body = nullptr;
    Vector3 scale = Vector3::one();  // the lossy scale the fixtures were made for
    // Where the collider's local origin and local (1, 0) lay on its body when the fixtures were made.
    b2Vec2 anchor0{0, 0}, anchor1{0, 0};
    uint32_t version = 0;  // the transform version the world last saw
    int layer = 0;
    size_t slot = 0;
    bool pendingAttach = true;
    bool shapeDirty = true;
};

}  // namespace tb::detail
