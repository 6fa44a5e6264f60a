#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// One point where two colliders touch, as seen by the object that receives the notification:
// the normal points from the other collider towards this one, and separation is negative while
// the two overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What OnCollisionEnter/Stay/Exit receive: the other side of the contact and how the two met.
// gameObject and transform are those of the other collider's rigidbody when it has one.
// Contacts are found at the end of each step, so they describe the poses the step produced.
//  - impulse (N·s, on this side, along the normals): at Enter, the impulse the impact calls for,
//    from the approach speed, both masses and the bounciness (the solver meets a new contact in
//    the next step); at Stay, what the solver applied during the step;
//  - relativeVelocity: the other side's velocity minus this side's when the contact was found
//    (a ball falling at 5 m/s onto the floor reads (0, 5, 0)).
// Exits carry no contacts and zero impulse. The Refs empty themselves if the other side goes.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<SceneObject> gameObject;
    Ref<Transform> transform;
    std::vector<ContactPoint> contacts;
    Vector3 impulse;
    Vector3 relativeVelocity;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    // Out of range gives a default point.
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < ContactCount() ? contacts[static_cast<size_t>(index)] : ContactPoint{};
    }
};

}  // namespace tb
