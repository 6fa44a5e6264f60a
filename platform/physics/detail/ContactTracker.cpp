/*
 * Turns the contact points Bullet holds after a step into one record per touching collider pair
 * and calls the enter, stay and exit methods of the components concerned. Collect samples the
 * manifolds, sorts and groups the samples into pairs, and merges the result with the previous
 * sorted list to tell new, kept and lost pairs apart. Deliver then walks those lists, and needs
 * the samples of the same Collect for contact details. Both lists stay sorted by the two instance
 * ids, which is what makes the single-pass merge work.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ObjectTag.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace tb::detail {

namespace {

bool KeyLess(uint64_t a0, uint64_t b0, uint64_t a1, uint64_t b1) {
    return a0 < a1 || (a0 == a1 && b0 < b1);
}

Vector3 VelocityOf(const Collider& c) {
    const Rigidbody* body = c.AttachedRigidbody();
    return body ? body->Velocity() : Vector3::zero();
}

// Null when the body sits on the collider's own object, so that DeliverSide does not call the same
// components twice for one pair.
SceneObject* BodyObject(const Collider& c) {
    Rigidbody* body = c.AttachedRigidbody();
    return body && &body->Owner() != &c.Owner() ? &body->Owner() : nullptr;
}

bool CanReceive(const SceneObject* o) {
    return o && o->ActiveInHierarchy() && !o->IsDestroyPending();
}

}  // namespace

void ContactTracker::Collect(PhysicsWorld& world) {
    samples_.clear();
    btDispatcher& dispatcher = *world.Bt().getDispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const ObjectTag* t0 = PhysicsWorld::TagOf(o0);
        const ObjectTag* t1 = PhysicsWorld::TagOf(o1);
        // Pairs that stopped interacting (a body turned kinematic) keep their old manifolds.
        if (!t0 || !t1 || !KindsInteract(*t0, *t1)) continue;
        // Triggers count only real overlap; solid contacts also count within the contact offset,
        // where resting contacts hover.
        const float limit = (t0->trigger || t1->trigger) ? 0.0f : PhysicsWorld::ContactOffset;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // At a trigger's limit of zero, a distance of exactly 0 is dropped and -0.01 is kept,
            // as negative distances are penetration.
            if (p.getDistance() >= limit) continue;
            // The point's indices pick the child of a compound, so one manifold between two bodies
            // can yield several collider pairs.
            Collider* a = PhysicsWorld::ColliderOf(o0, p.m_index0);
            Collider* b = PhysicsWorld::ColliderOf(o1, p.m_index1);
            if (!a || !b || a == b) continue;
            Sample s{a->InstanceId(),
                     b->InstanceId(),
                     0,
                     a,
                     b,
                     o0,
                     o1,
                     (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f,
                     p.m_normalWorldOnB,
                     p.getDistance(),
                     p.getAppliedImpulse()};
            // The smaller id becomes side a, so a pair has the same key whichever way round Bullet
            // stores it. Ids 9 and 4 become 4 and 9, and the normal turns over to keep pointing
            // from b towards a.
            if (s.keyA > s.keyB) {
                std::swap(s.keyA, s.keyB);
                std::swap(s.a, s.b);
                std::swap(s.objectA, s.objectB);
                s.normal = -s.normal;
            }
            samples_.push_back(s);
        }
    }
    // By pair, and within a pair in the order the points were found, so runs are deterministic.
    for (size_t i = 0; i < samples_.size(); ++i) samples_[i].order = static_cast<uint32_t>(i);
    std::sort(samples_.begin(), samples_.end(), [](const Sample& x, const Sample& y) {
        if (x.keyA != y.keyA || x.keyB != y.keyB) return KeyLess(x.keyA, x.keyB, y.keyA, y.keyB);
        return x.order < y.order;
    });

    next_.clear();
    for (size_t i = 0; i < samples_.size();) {
        const Sample& s = samples_[i];
        Pair pair;
        pair.keyA = s.keyA;
        pair.keyB = s.keyB;
        pair.a = s.a;
        pair.b = s.b;
        pair.objectA = &s.a->Owner();
        pair.objectB = &s.b->Owner();
        pair.bodyObjectA = BodyObject(*s.a);
        pair.bodyObjectB = BodyObject(*s.b);
        pair.trigger = s.a->IsTrigger() || s.b->IsTrigger();
        pair.first = static_cast<uint32_t>(i);
        btVector3 impulse(0, 0, 0);
        pair.deepest = pair.first;
        // The samples are sorted, so a pair's points lie side by side: this loop moves i past them
        // and leaves first and count describing the range. Deepest means the smallest separation,
        // so -0.02 wins over -0.01.
        for (; i < samples_.size() && samples_[i].keyA == s.keyA && samples_[i].keyB == s.keyB; ++i) {
            impulse += samples_[i].normal * samples_[i].impulse;
            if (samples_[i].separation < samples_[pair.deepest].separation)
                pair.deepest = static_cast<uint32_t>(i);
        }
        pair.count = static_cast<uint32_t>(i) - pair.first;
        pair.impulseOnA = FromBt(impulse);
        pair.velocityA = VelocityOf(*s.a);
        pair.velocityB = VelocityOf(*s.b);
        next_.push_back(std::move(pair));
    }

    // Both lists are in key order, so one pass finds the differences. With (1,2), (1,5) before and
    // (1,5), (3,4) now, (1,2) exits, (1,5) is kept and (3,4) enters.
    exited_.clear();
    size_t old = 0;
    for (Pair& pair : next_) {
        while (old < touching_.size() &&
               KeyLess(touching_[old].keyA, touching_[old].keyB, pair.keyA, pair.keyB)) {
            exited_.push_back(std::move(touching_[old++]));
        }
        const bool kept =
            old < touching_.size() && touching_[old].keyA == pair.keyA && touching_[old].keyB == pair.keyB;
        pair.entered = !kept;
        if (kept) ++old;
        if (pair.entered && !pair.trigger) {
            const Collider& a = *pair.a.Get();
            const Collider& b = *pair.b.Get();
            const PhysicMaterial& ma = a.EffectiveMaterial();
            const PhysicMaterial& mb = b.EffectiveMaterial();
            const float bounce =
                PhysicMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
            pair.impulseOnA = ImpactImpulse(samples_[pair.deepest], bounce);
        }
    }
    while (old < touching_.size()) exited_.push_back(std::move(touching_[old++]));
    touching_.swap(next_);
    next_.clear();
}

// Works on the deepest point alone. A ball of mass 1 meeting a static collider at speed 2 along
// the normal with bounce 0.5 gets 1.5 · 2 / 1 = 3; a hit through the centre adds no turning term,
// and an object that is not a rigid body adds nothing.
Vector3 ContactTracker::ImpactImpulse(const Sample& s, float bounce) {
    // J = (1 + e)·(approach speed) / (1/mA + 1/mB + the turning terms of both bodies at the point).
    const btVector3& n = s.normal;  // from b towards a
    btVector3 va(0, 0, 0), vb(0, 0, 0);
    btScalar denominator = 0;
    if (const btRigidBody* rb = btRigidBody::upcast(s.objectA)) {
        const btVector3 r = s.point - rb->getCenterOfMassPosition();
        va = rb->getVelocityInLocalPoint(r);
        denominator += rb->getInvMass() + n.dot((rb->getInvInertiaTensorWorld() * r.cross(n)).cross(r));
    }
    if (const btRigidBody* rb = btRigidBody::upcast(s.objectB)) {
        const btVector3 r = s.point - rb->getCenterOfMassPosition();
        vb = rb->getVelocityInLocalPoint(r);
        denominator += rb->getInvMass() + n.dot((rb->getInvInertiaTensorWorld() * r.cross(n)).cross(r));
    }
    const btScalar approach = -(va - vb).dot(n);
    // Bodies already separating, or two sides that cannot be moved, get no impulse; this also
    // keeps the division away from zero.
    if (approach <= 0 || denominator <= 0) return Vector3::zero();
    return FromBt(n * ((1.0f + bounce) * approach / denominator));
}

void ContactTracker::Deliver() {
    // Callbacks may add, remove or move colliders; that changes the world, never these lists,
    // which only Collect writes.
    for (const Pair& p : touching_) {
        if (p.entered) DeliverPair(p, Phase::Enter);
    }
    for (const Pair& p : touching_) {
        if (!p.entered) DeliverPair(p, Phase::Stay);
    }
    for (const Pair& p : exited_) DeliverPair(p, Phase::Exit);
    exited_.clear();
}

// Forgets the touching pairs without exit calls, so pairs that still touch at the next Collect
// enter again.
void ContactTracker::Clear() {
    samples_.clear();
    touching_.clear();
    next_.clear();
    exited_.clear();
    scratch_ = Collision{};
}

void ContactTracker::DeliverPair(const Pair& pair, Phase phase) {
    DeliverSide(pair, phase, true);
    DeliverSide(pair, phase, false);
}

// Tells one side's receivers about the other collider: the collider's own object and, if
// different, the object of its body. The Collision is filled only once a receiver is found that
// can hear it, and both receivers share it.
void ContactTracker::DeliverSide(const Pair& pair, Phase phase, bool sideA) {
    Collider* self = (sideA ? pair.a : pair.b).Get();
    Collider* other = (sideA ? pair.b : pair.a).Get();
    if (!other) return;  // nothing left to hand over
    const Ref<SceneObject>* receivers[2] = {sideA ? &pair.objectA : &pair.objectB,
                                            sideA ? &pair.bodyObjectA : &pair.bodyObjectB};
    bool filled = false;
    for (const Ref<SceneObject>* receiver : receivers) {
        SceneObject* o = receiver->Get();
        if (!CanReceive(o)) continue;
        if (!pair.trigger && !filled) {
            FillCollision(pair, phase, sideA, self, other);
            filled = true;
        }
        // Indexing (not iterating) survives components added by a callback; destroys are deferred.
        for (size_t i = 0; i < o->Components().size(); ++i) {
            Component* c = o->Components()[i].get();
            if (c->IsDestroyPending()) continue;
            // Looked up again before each call, because the previous callback may have destroyed
            // the other collider or deactivated this object.
            Collider* target = (sideA ? pair.b : pair.a).Get();
            if (!target || !CanReceive(o)) break;
            if (pair.trigger) {
                switch (phase) {
                    case Phase::Enter:
                        c->OnTriggerEnter(*target);
                        break;
                    case Phase::Stay:
                        c->OnTriggerStay(*target);
                        break;
                    case Phase::Exit:
                        c->OnTriggerExit(*target);
                        break;
                }
            } else {
                switch (phase) {
                    case Phase::Enter:
                        c->OnCollisionEnter(scratch_);
                        break;
                    case Phase::Stay:
                        c->OnCollisionStay(scratch_);
                        break;
                    case Phase::Exit:
                        c->OnCollisionExit(scratch_);
                        break;
                }
            }
        }
    }
}

void ContactTracker::FillCollision(const Pair& pair, Phase phase, bool sideA, Collider* self,
                                   Collider* other) {
    // The other side is described by its body where it has one, and by the collider alone
    // otherwise.
    Collision& c = scratch_;
    Rigidbody* body = other->AttachedRigidbody();
    c.collider = other;
    c.rigidbody = body;
    c.gameObject = body ? &body->Owner() : &other->Owner();
    c.transform = body ? &body->GetTransform() : &other->GetTransform();
    c.contacts.clear();
    c.impulse = Vector3::zero();
    c.relativeVelocity = Vector3::zero();
    // An exited pair comes from an earlier Collect, so its first and count no longer index
    // samples_; it is delivered without contacts, impulse or velocity.
    if (phase == Phase::Exit) return;
    // Stored normals and impulses are those acting on a, so side b gets them negated; the relative
    // velocity is the other side's minus the receiver's own.
    const float sign = sideA ? 1.0f : -1.0f;
    for (uint32_t i = pair.first; i < pair.first + pair.count; ++i) {
        const Sample& s = samples_[i];
        c.contacts.push_back({FromBt(s.point), FromBt(s.normal) * sign, s.separation, self, other});
    }
    c.impulse = pair.impulseOnA * sign;
    c.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
}

}  // namespace tb::detail
