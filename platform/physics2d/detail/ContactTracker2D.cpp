/*
 * Turns Box2D's contacts into enter, stay and exit calls on components. During the step
 * BeginContact records each contact as it is met; afterwards Collect samples the contacts still
 * touching, groups them into pairs sorted by collider id and merges them with the previous step's
 * pairs. Contacts that began but left no trace in either list become passing pairs. Deliver then
 * walks the finished lists, so Collect must run first, and the pairs' indexes into samples_ hold
 * until the next Collect.
 */
#include "platform/physics2d/detail/ContactTracker2D.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/PhysicsMaterial2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/detail/Shapes2D.h"
#include "platform/physics2d/detail/World2D.h"

namespace tb::detail {

namespace {

// Orders by the first key, then the second: (1, 9) comes before (2, 3). The sort and the merge in
// Collect must share this order, or kept pairs would be taken for exits and enters.
bool KeyLess(uint64_t a0, uint64_t b0, uint64_t a1, uint64_t b1) {
    return a0 < a1 || (a0 == a1 && b0 < b1);
}

// A collider without a rigidbody counts as standing still.
Vector2 VelocityOf(const Collider2D& c) {
    const Rigidbody2D* body = c.AttachedRigidbody();
    return body ? body->Velocity() : Vector2::zero();
}

// Null when the body sits on the collider's own object, so that DeliverSide does not notify that
// object twice.
SceneObject* BodyObject(const Collider2D& c) {
    Rigidbody2D* body = c.AttachedRigidbody();
    return body && &body->Owner() != &c.Owner() ? &body->Owner() : nullptr;
}

bool CanReceive(const SceneObject* o) {
    return o && o->ActiveInHierarchy() && !o->IsDestroyPending();
}

float CrossZ(const b2Vec2& a, const b2Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void ContactTracker2D::AddSamples(b2Contact* c, std::vector<Sample>& out) {
    const b2Fixture* fa = c->GetFixtureA();
    const b2Fixture* fb = c->GetFixtureB();
    Collider2D* a = World2D::ColliderOf(fa);
    Collider2D* b = World2D::ColliderOf(fb);
    if (!a || !b || a == b) return;
    // The collider with the lower id goes first, so a pair has the same keys whichever way round
    // Box2D holds it. With A = 7 and B = 3 the sample is stored as (3, 7), and Box2D's normal
    // already points from the second to the first; only the unswapped case has to negate it.
    const bool swap = a->InstanceId() > b->InstanceId();
    const b2Manifold* m = c->GetManifold();
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal points from A to B; ours from the second collider to the first.
    const b2Vec2 normal = swap ? wm.normal : -wm.normal;
    auto push = [&](bool hasPoint, int i) {
        Sample s{a->InstanceId(),
                 b->InstanceId(),
                 0,
                 a,
                 b,
                 fa->GetBody(),
                 fb->GetBody(),
                 hasPoint ? wm.points[i] : b2Vec2(0, 0),
                 normal,
                 hasPoint ? wm.separations[i] : 0.0f,
                 hasPoint ? m->points[i].normalImpulse : 0.0f,
                 hasPoint ? m->points[i].tangentImpulse : 0.0f,
                 hasPoint};
        if (swap) {
            std::swap(s.keyA, s.keyB);
            std::swap(s.a, s.b);
            std::swap(s.bodyA, s.bodyB);
        }
        out.push_back(s);
    };
    // A contact without points still gives one sample, so that its pair is seen as touching.
    // Readers check hasPoint before they use the point, normal or impulses.
    if (m->pointCount == 0) push(false, 0);
    for (int i = 0; i < m->pointCount; ++i) push(true, i);
}

// Estimates the hit at the deepest point, the one with the smallest separation, and splits it
// evenly: an impulse of 6 over two points gives 3 for each. Both colliders must still exist, as
// their materials are read unchecked. A pair without points gives 0.
float ContactTracker2D::PairImpactImpulse(const Pair& pair, const std::vector<Sample>& samples) {
    const PhysicsMaterial2D& ma = pair.a.Get()->EffectiveMaterial();
    const PhysicsMaterial2D& mb = pair.b.Get()->EffectiveMaterial();
    float deepest = 0.0f;
    const Sample* at = nullptr;
    uint32_t points = 0;
    for (uint32_t k = pair.first; k < pair.first + pair.count; ++k) {
        if (!samples[k].hasPoint) continue;
        ++points;
        if (!at || samples[k].separation < deepest) {
            at = &samples[k];
            deepest = at->separation;
        }
    }
    return at ? ImpactImpulse(*at, std::max(ma.bounciness, mb.bounciness)) / static_cast<float>(points)
              : 0.0f;
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
    if (!contact->IsEnabled()) return;
    const size_t first = begunSamples_.size();
    AddSamples(contact, begunSamples_);
    // AddSamples adds nothing when a fixture has no collider or both belong to the same one, and
    // then there is no sample at first to read.
    if (begunSamples_.size() == first) return;
    // The velocities and the impact as they are now, before the solver takes the hit.
    const Sample& s = begunSamples_[first];
    Pair pair;
    pair.a = s.a;
    pair.b = s.b;
    pair.first = static_cast<uint32_t>(first);
    pair.count = static_cast<uint32_t>(begunSamples_.size() - first);
    const bool trigger = s.a->IsTrigger() || s.b->IsTrigger();
    // The samples are kept by index, not by pointer, because begunSamples_ may move as later
    // contacts of the step are added.
    begun_.push_back({first, begunSamples_.size() - first, VelocityOf(*s.a), VelocityOf(*s.b),
                      trigger ? 0.0f : PairImpactImpulse(pair, begunSamples_)});
}

void ContactTracker2D::Collect(World2D& world) {
    samples_.clear();
    for (b2Contact* c = world.B2().GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        AddSamples(c, samples_);
    }
    // By pair, and within a pair in the order the points were found, so runs are deterministic.
    for (size_t i = 0; i < samples_.size(); ++i) samples_[i].order = static_cast<uint32_t>(i);
    // std::sort may reorder equal elements, hence the explicit order as the last key.
    std::sort(samples_.begin(), samples_.end(), [](const Sample& x, const Sample& y) {
        if (x.keyA != y.keyA || x.keyB != y.keyB) return KeyLess(x.keyA, x.keyB, y.keyA, y.keyB);
        return x.order < y.order;
    });

    next_.clear();
    for (size_t i = 0; i < samples_.size();) {
        const Sample& s = samples_[i];
        Pair pair = PairOf(s);
        pair.first = static_cast<uint32_t>(i);
        // Points of sensor pairs and of other fixtures of the same colliders are all one pair.
        for (; i < samples_.size() && samples_[i].keyA == s.keyA && samples_[i].keyB == s.keyB; ++i) {
        }
        pair.count = static_cast<uint32_t>(i) - pair.first;
        pair.velocityA = VelocityOf(*s.a);
        pair.velocityB = VelocityOf(*s.b);
        next_.push_back(std::move(pair));
    }

    exited_.clear();
    // Both lists are sorted, so one pass pairs them up. With (1,2) and (1,5) from the last step
    // and (1,5) and (2,3) now, (1,2) goes to exited_, (1,5) is kept and (2,3) is marked as
    // entered.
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
        if (pair.entered && !pair.trigger) pair.impactImpulse = PairImpactImpulse(pair, samples_);
    }
    while (old < touching_.size()) exited_.push_back(std::move(touching_[old++]));
    // From here touching_ is this step's list, and the next Collect compares against it.
    // CollectPassing has to come after this, since it looks its pairs up in the settled touching_
    // and exited_.
    touching_.swap(next_);
    next_.clear();
    CollectPassing();
}

ContactTracker2D::Pair ContactTracker2D::PairOf(const Sample& s) {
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
    return pair;
}

void ContactTracker2D::CollectPassing() {
    passing_.clear();
    const auto listed = [](const std::vector<Pair>& pairs, uint64_t a, uint64_t b) {
        return std::any_of(pairs.begin(), pairs.end(),
                           [&](const Pair& p) { return p.keyA == a && p.keyB == b; });
    };
    for (const Begun& met : begun_) {
        const Sample& s = begunSamples_[met.first];
        // Still touching (an ordinary enter), just gone (its exit is due), or met twice.
        if (!s.a || listed(touching_, s.keyA, s.keyB) || listed(exited_, s.keyA, s.keyB) ||
            listed(passing_, s.keyA, s.keyB))
            continue;
        Pair pair = PairOf(s);
        pair.entered = true;
        // FillCollision reads points from samples_, so the recorded ones are copied to its end,
        // past the sorted ranges of the other pairs. With 6 samples there and 2 to add, first is 6
        // and the pair covers 6 and 7.
        pair.first = static_cast<uint32_t>(samples_.size());
        pair.count = static_cast<uint32_t>(met.count);
        for (size_t k = 0; k < met.count; ++k) samples_.push_back(begunSamples_[met.first + k]);
        // Taken from the moment of meeting, as the bounce has changed the bodies' velocities
        // since.
        pair.velocityA = met.velocityA;
        pair.velocityB = met.velocityB;
        pair.impactImpulse = met.impactImpulse;
        passing_.push_back(std::move(pair));
    }
    begun_.clear();
    begunSamples_.clear();
}

// A ball of mass 2 that meets a static wall head-on at 3 m/s with bounce 0.5 gives 1.5 · 3 / 0.5 =
// 9: the wall adds nothing to the denominator, and the normal through the ball's centre leaves no
// turning term.
float ContactTracker2D::ImpactImpulse(const Sample& s, float bounce) {
    // J = (1 + e)·(approach speed) / (1/mA + 1/mB + the turning terms of both bodies at the point).
    const b2Vec2& n = s.normal;
    b2Vec2 va(0, 0), vb(0, 0);
    float denominator = 0.0f;
    for (const b2Body* body : {s.bodyA, s.bodyB}) {
        if (body->GetType() == b2_staticBody) continue;
        const b2Vec2 r = s.point - body->GetWorldCenter();
        (body == s.bodyA ? va : vb) = body->GetLinearVelocityFromWorldPoint(s.point);
        const float invMass = body->GetMass() > 0.0f ? 1.0f / body->GetMass() : 0.0f;
        // Box2D gives the inertia about the body's origin, while the formula needs it about the
        // centre of mass, so mass times the squared offset comes off: 5 with mass 2 and an offset
        // of 1 leaves 3.
        const float invI = body->GetInertia() > 0.0f && !body->IsFixedRotation()
                               ? 1.0f / (body->GetInertia() - body->GetMass() * b2Dot(body->GetLocalCenter(),
                                                                                      body->GetLocalCenter()))
                               : 0.0f;
        const float rn = CrossZ(r, n);
        denominator += invMass + invI * rn * rn;
    }
    const float approach = -b2Dot(va - vb, n);
    // Zero for bodies that are parting or at rest against each other, and where neither can be
    // pushed, which would otherwise divide by zero.
    if (approach <= 0.0f || denominator <= 0.0f) return 0.0f;
    return (1.0f + bounce) * approach / denominator;
}

void ContactTracker2D::Deliver() {
    // Callbacks may add, remove or move colliders; that changes the world, never these lists.
    for (const Pair& p : touching_) {
        if (p.entered) {
            DeliverSide(p, Phase::Enter, true);
            DeliverSide(p, Phase::Enter, false);
        }
    }
    for (const Pair& p : passing_) {
        DeliverSide(p, Phase::Enter, true);
        DeliverSide(p, Phase::Enter, false);
    }
    for (const Pair& p : touching_) {
        if (!p.entered) {
            DeliverSide(p, Phase::Stay, true);
            DeliverSide(p, Phase::Stay, false);
        }
    }
    for (const Pair& p : exited_) {
        DeliverSide(p, Phase::Exit, true);
        DeliverSide(p, Phase::Exit, false);
    }
    for (const Pair& p : passing_) {
        DeliverSide(p, Phase::Exit, true);
        DeliverSide(p, Phase::Exit, false);
    }
    // touching_ is left alone, because the next Collect needs it to tell stays and exits from
    // enters.
    exited_.clear();
    passing_.clear();
}

// Forgets the contact history without sending exits; pairs that still touch at a later Collect
// count as new. scratch_ is reset too, as it still refers to the last pair delivered.
void ContactTracker2D::Clear() {
    samples_.clear();
    touching_.clear();
    next_.clear();
    exited_.clear();
    begun_.clear();
    begunSamples_.clear();
    passing_.clear();
    scratch_ = Collision2D{};
}

// Tells one side of a pair about the other: first the collider's own object, then its body's
// object if that is another one. Nothing is sent once the other collider is gone, not even an
// exit, but self may be null.
void ContactTracker2D::DeliverSide(const Pair& pair, Phase phase, bool sideA) {
    Collider2D* self = (sideA ? pair.a : pair.b).Get();
    Collider2D* other = (sideA ? pair.b : pair.a).Get();
    if (!other) return;
    const Ref<SceneObject>* receivers[2] = {sideA ? &pair.objectA : &pair.objectB,
                                            sideA ? &pair.bodyObjectA : &pair.bodyObjectB};
    bool filled = false;
    for (const Ref<SceneObject>* receiver : receivers) {
        SceneObject* o = receiver->Get();
        if (!CanReceive(o)) continue;
        // Filled at most once for a side, and before its first callback, while self and other are
        // still known to be valid. Both receivers share the result.
        if (!pair.trigger && !filled) {
            FillCollision(pair, phase, sideA, self, other);
            filled = true;
        }
        // Goes by index and reads the size afresh each time, because a callback may add or remove
        // components.
        for (size_t i = 0; i < o->Components().size(); ++i) {
            Component* c = o->Components()[i].get();
            if (c->IsDestroyPending()) continue;
            // Looked up again for each component, since the previous callback may have destroyed
            // the other collider or deactivated this object.
            Collider2D* target = (sideA ? pair.b : pair.a).Get();
            if (!target || !CanReceive(o)) break;
            if (pair.trigger) {
                switch (phase) {
                    case Phase::Enter:
                        c->OnTriggerEnter2D(*target);
                        break;
                    case Phase::Stay:
                        c->OnTriggerStay2D(*target);
                        break;
                    case Phase::Exit:
                        c->OnTriggerExit2D(*target);
                        break;
                }
            } else {
                switch (phase) {
                    case Phase::Enter:
                        c->OnCollisionEnter2D(scratch_);
                        break;
                    case Phase::Stay:
                        c->OnCollisionStay2D(scratch_);
                        break;
                    case Phase::Exit:
                        c->OnCollisionExit2D(scratch_);
                        break;
                }
            }
        }
    }
}

// Describes the contact as self sees it: collider, rigidbody and gameObject are the other side's,
// and the fields starting with other are self's own.
void ContactTracker2D::FillCollision(const Pair& pair, Phase phase, bool sideA, Collider2D* self,
                                     Collider2D* other) {
    Collision2D& c = scratch_;
    Rigidbody2D* otherBody = other->AttachedRigidbody();
    c.collider = other;
    c.otherCollider = self;
    c.rigidbody = otherBody;
    c.otherRigidbody = self ? self->AttachedRigidbody() : nullptr;
    c.gameObject = otherBody ? &otherBody->Owner() : &other->Owner();
    c.transform = otherBody ? &otherBody->GetTransform() : &other->GetTransform();
    c.contacts.clear();
    c.relativeVelocity = Vector2::zero();
    // Exits carry no points and zero velocity. An exited pair's first and count refer to the
    // previous step's samples_, which Collect has since replaced, so they must not be used below.
    if (phase == Phase::Exit) return;
    // Stored normals point towards a, so b's side sees them reversed.
    const float sign = sideA ? 1.0f : -1.0f;
    for (uint32_t i = pair.first; i < pair.first + pair.count; ++i) {
        const Sample& s = samples_[i];
        if (!s.hasPoint) continue;
        ContactPoint2D p;
        p.point = FromB2(s.point);
        p.normal = FromB2(s.normal) * sign;
        p.separation = s.separation;
        // A new contact reports the estimated impact, already shared over its points, and no
        // tangent impulse; a lasting one reports what the solver applied.
        p.normalImpulse = pair.entered ? pair.impactImpulse : s.normalImpulse;
        p.tangentImpulse = pair.entered ? 0.0f : s.tangentImpulse * sign;
        p.collider = other;
        p.otherCollider = self;
        c.contacts.push_back(std::move(p));
    }
    // The other's velocity less self's: if a moves at 3 along x and b rests, a's side reads −3 and
    // b's side reads 3.
    c.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
}

}  // namespace tb::detail
