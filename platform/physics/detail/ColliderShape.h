#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

namespace tb::detail {

// A collider's Bullet shape at one scale, with the data the shape reads from (triangles). The
// shape's user pointer is the collider, which is how contacts and hits find their way back.
struct ColliderShape {
    // Set by the world before building: the shape is for a body, which cannot use triangle meshes.
    bool forBody = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    float volume = 0.0f;       // for the centre of mass of several colliders
    float innerRadius = 0.0f;  // radius of a ball that fits inside: the sweep size for fast bodies

    bool Empty() const { return shape == nullptr; }
};

}  // namespace tb::detail
