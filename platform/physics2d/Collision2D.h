#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace tb {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

// One point where two 2D colliders touch, seen by the object that receives the notification:
// collider is the other side's, otherCollider this side's (the names the game's code uses), the
// normal points from the other side towards this one and separation is negative while they overlap.
// Impulses are along the normal and the surface (N·s); at the first contact they are the
// impulse the impact calls for, shared over the points, since the solver meets a new contact in
// the next step.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
};

// What OnCollisionEnter2D/Stay2D/Exit2D receive. As in the game's code, collider, rigidbody,
// gameObject and transform are the incoming (other) side's; otherCollider and otherRigidbody
// this side's. gameObject and transform are the other body's when it has one. relativeVelocity
// is the other side's velocity minus this side's when the contact was found (found at the end of
// each step). Exits carry no contacts. The Refs empty themselves if their targets go.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> otherRigidbody;
    Ref<SceneObject> gameObject;
    Ref<Transform> transform;
    std::vector<ContactPoint2D> contacts;
    Vector2 relativeVelocity;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint2D GetContact(int index) const {
        return index >= 0 && index < ContactCount() ? contacts[static_cast<size_t>(index)] : ContactPoint2D{};
    }
};

}  // namespace tb
