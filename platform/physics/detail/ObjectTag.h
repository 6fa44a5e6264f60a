#pragma once

#include <cstdint>

namespace tb {
class Collider;
class Rigidbody;
}  // namespace tb

namespace tb::detail {

enum class ObjectKind : uint8_t { Static, Kinematic, Dynamic };

// What the world knows about each Bullet object it holds; the object's user pointer points here.
// A body's object carries every solid collider of the body (one shape, or a compound), so its
// collider is null; static colliders and triggers have objects of their own.
struct ObjectTag {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
    ObjectKind kind = ObjectKind::Static;
    bool trigger = false;
    bool noShape = false;  // a body without solid colliders collides with nothing
    int layer = 0;
};

// Whether two objects take part in collision detection at all, by what they are: solid pairs need
// a dynamic body on one side, pairs with a trigger need a body on one side, and the colliders of
// one body never meet each other.
inline bool KindsInteract(const ObjectTag& a, const ObjectTag& b) {
    if (a.noShape || b.noShape) return false;
    if (a.body && a.body == b.body) return false;
    if (a.trigger || b.trigger) return a.kind != ObjectKind::Static || b.kind != ObjectKind::Static;
    return a.kind == ObjectKind::Dynamic || b.kind == ObjectKind::Dynamic;
}

}  // namespace tb::detail
