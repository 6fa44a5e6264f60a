#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/Collision2D.h"

namespace tb::detail {

class World2D;

// Enter/stay/exit notifications for 2D contacts, the same way as in 3D: after each step the
// touching pairs of colliders are compared with the last step's, pairs are held through Refs and
// every target is checked before each call.
//
// As Box2D's listener it also hears every contact that begins during a step. Box2D's continuous
// solver takes a bullet's hit inside the step, so a ball that meets a bumper or a wall and
// bounces clear before the step ends was never touching at its end: such a pair is reported
// too, as an enter with the contact as it was met and an exit, in the same delivery.
class ContactTracker2D : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void Collect(World2D& world);
    // Every enter, then every stay, then every exit of the last Collect.
    void Deliver();
    void Clear();

private:
    struct Sample {
        uint64_t keyA;
        uint64_t keyB;
        uint32_t order;  // where it was found, to keep that order within a pair
        Collider2D* a;
        Collider2D* b;
        const b2Body* bodyA;
        const b2Body* bodyB;
        b2Vec2 point;
        b2Vec2 normal;  // from b towards a
        float separation;
        float normalImpulse;
        float tangentImpulse;
        bool hasPoint;  // sensors touch without points
    };
    struct Pair {
        uint64_t keyA = 0;
        uint64_t keyB = 0;
        Ref<Collider2D> a, b;
        Ref<SceneObject> objectA, objectB, bodyObjectA, bodyObjectB;
        bool trigger = false;
        bool entered = false;
        uint32_t first = 0;
        uint32_t count = 0;
        Vector2 velocityA, velocityB;
        float impactImpulse = 0.0f;  // for a new contact, shared over its points
    };
    enum class Phase { Enter, Stay, Exit };

    // A contact met during a step, kept as it was then.
    struct Begun {
        size_t first;  // into begun_
        size_t count;
        Vector2 velocityA, velocityB;
        float impactImpulse;
    };

    static float ImpactImpulse(const Sample& s, float bounce);
    // The contact's points as samples (one without a point for a sensor), in key order.
    static void AddSamples(b2Contact* contact, std::vector<Sample>& out);
    static float PairImpactImpulse(const Pair& pair, const std::vector<Sample>& samples);
    // The pair a sample's two colliders make, its points and phase still to be set.
    static Pair PairOf(const Sample& s);
    void CollectPassing();
    void DeliverSide(const Pair& pair, Phase phase, bool sideA);
    void FillCollision(const Pair& pair, Phase phase, bool sideA, Collider2D* self, Collider2D* other);

    std::vector<Sample> samples_;
    std::vector<Pair> touching_;
    std::vector<Pair> next_;
    std::vector<Pair> exited_;
    // Met during the step, and those of them that were no longer touching when it ended.
    std::vector<Sample> begunSamples_;
    std::vector<Begun> begun_;
    std::vector<Pair> passing_;
    Collision2D scratch_;
};

}  // namespace tb::detail
