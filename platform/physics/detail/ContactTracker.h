#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collision.h"

namespace tb::detail {

class PhysicsWorld;

// Turns Bullet's contact manifolds into enter/stay/exit notifications. After each step the pairs
// of colliders that touch are compared with the last step's: new pairs enter, kept pairs stay,
// missing pairs exit (also when a collider was disabled or destroyed in between). Pairs are held
// through Refs, and delivery checks every target before each call, so callbacks may destroy or
// deactivate anything.
class ContactTracker {
public:
    // Reads this step's contacts. Call once after each step.
    void Collect(PhysicsWorld& world);
    // Delivers the notifications of the last Collect: every enter, then every stay, then every exit.
    void Deliver();
    void Clear();

    size_t TouchingPairs() const { return touching_.size(); }

private:
    struct Sample {
        uint64_t keyA;
        uint64_t keyB;
        uint32_t order;  // where it was found, to keep that order within a pair
        Collider* a;
        Collider* b;
        const btCollisionObject* objectA;
        const btCollisionObject* objectB;
        btVector3 point;
        btVector3 normal;  // from b towards a
        float separation;
        float impulse;  // on a, along normal
    };
    struct Pair {
        uint64_t keyA = 0;
        uint64_t keyB = 0;
        Ref<Collider> a, b;
        // The objects that hear about the pair: each collider's object and its body's object.
        Ref<SceneObject> objectA, objectB, bodyObjectA, bodyObjectB;
        bool trigger = false;
        bool entered = false;
        uint32_t first = 0;
        uint32_t count = 0;
        Vector3 impulseOnA;
        Vector3 velocityA, velocityB;
        uint32_t deepest = 0;
    };
    enum class Phase { Enter, Stay, Exit };

    // A new contact has met no solver yet: its impulse is the one the impact calls for.
    static Vector3 ImpactImpulse(const Sample& s, float bounce);
    void DeliverPair(const Pair& pair, Phase phase);
    void DeliverSide(const Pair& pair, Phase phase, bool sideA);
    void FillCollision(const Pair& pair, Phase phase, bool sideA, Collider* self, Collider* other);

    std::vector<Sample> samples_;
    std::vector<Pair> touching_;
    std::vector<Pair> next_;
    std::vector<Pair> exited_;
    Collision scratch_;
};

}  // namespace tb::detail
