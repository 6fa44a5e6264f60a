/*
 * Mirrors the engine's 2D colliders, bodies and joints into one Box2D world, steps it and writes
 * the resulting poses back to the transforms. Adding a component records it in a list with a link
 * and marks the world dirty; Sync later builds the Box2D objects, in the order colliders, bodies,
 * static colliders, masses, joints, while removal tears them down at once. Step works on what the
 * last Sync built; queries sync on demand, then search a spatial index that must be told of moves
 * and structural changes. Transform versions kept in the links tell a pose set from outside from
 * one the simulation wrote.
 */
#include "platform/physics2d/detail/World2D.h"

#include <box2d/b2_time_of_impact.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Joint2D.h"
#include "platform/physics2d/PhysicsMaterial2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/detail/Body2DLink.h"
#include "platform/physics2d/detail/Collider2DLink.h"
#include "platform/physics2d/detail/Joint2DLink.h"
#include "platform/physics2d/detail/Shapes2D.h"

namespace tb::detail {

namespace {

// The clamp keeps the result a valid index into the 32 rows of the layer matrix: layer 40 counts
// as 31 and -1 as 0.
int LayerOf(const Component& c) {
    return std::clamp(c.Owner().Layer(), 0, 31);
}

// Compares X and Y with a tolerance that grows with the scale, so float noise does not trigger a
// rebuild: at scale 100 a difference up to 0.0001 passes as equal. Z has no effect on plane shapes
// and is ignored.
bool ScaleDiffers(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    const float tolerance = 1e-6f * std::max({1.0f, std::fabs(a.x), std::fabs(a.y)});
    return std::fabs(d.x) > tolerance || std::fabs(d.y) > tolerance;
}

b2Vec2 PlanePosition(const Transform& t) {
    const Vector3 p = t.Position();
    return {p.x, p.y};
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    // Dynamic leaves the switch by its break, so it and a value outside the enum both end up here.
    return b2_dynamicBody;
}

// Angles wrap; a kinematic turn takes the short way.
float AngleDelta(float from, float to) {
    // The remainder lies between -PI and PI. From 3.0 to -3.0 the plain difference is -6.0, which
    // becomes about +0.28: a small turn across the wrap instead of almost a full one back.
    return std::remainder(to - from, 2.0f * Mathf::PI);
}

}  // namespace

// The filter holds a reference to the matrix, so later edits of the matrix reach it without
// registering it again. Every bit starts set, which lets each layer collide with every layer.
// Box2D keeps just the pointer to the filter, so the filter has to live as long as the world is
// used.
World2D::World2D() : world_(b2Vec2(0.0f, -9.81f)), filter_(layerMatrix_) {
    layerMatrix_.fill(~0u);
    world_.SetContactFilter(&filter_);
}

World2D::~World2D() {
    // Box2D frees its bodies and fixtures with the world; the components only lose their links.
    for (Collider2D* c : colliders_) c->link_.reset();
    for (Rigidbody2D* b : bodies_) b->link_.reset();
    for (Joint2D* j : joints_) j->link_.reset();
}

// ---- components ------------------------------------------------------------------------------

void World2D::Add(Collider2D& collider) {
    // A second Add would put the collider in the list twice and overwrite its slot, so an existing
    // link ends the call.
    if (collider.link_) return;
    collider.link_ = std::make_unique<Collider2DLink>();
    collider.link_->world = this;
    collider.link_->slot = colliders_.size();
    colliders_.push_back(&collider);
    pendingAttach_.emplace_back(&collider);
    dirty_ = true;
}

// Removes in constant time by moving the last collider into the freed slot: taking A out of [A, B,
// C] leaves [C, B], with C's slot now 0. Detach has to run while the link still exists, since it
// finds the fixtures there. An entry left in pendingAttach_ does no harm, because Sync passes over
// colliders without a link.
void World2D::Remove(Collider2D& collider) {
    if (!collider.link_) return;
    Detach(collider);
    const size_t slot = collider.link_->slot;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->link_->slot = slot;
    colliders_.pop_back();
    collider.link_.reset();
    dirty_ = true;
}

void World2D::Add(Rigidbody2D& body) {
    if (body.link_) return;
    body.link_ = std::make_unique<Body2DLink>();
    body.link_->world = this;
    body.link_->slot = bodies_.size();
    bodies_.push_back(&body);
    // Colliders below may so far sit on static bodies of their own or on a body further up.
    // Queuing them makes Attach choose again, now with this body among the candidates. The b2Body
    // itself is made in the next Sync.
    for (Collider2D* c : body.GetComponentsInChildren<Collider2D>(false)) {
        if (!c->link_) continue;
        c->link_->pendingAttach = true;
        pendingAttach_.emplace_back(c);
    }
    dirty_ = true;
}

void World2D::Remove(Rigidbody2D& body) {
    if (!body.link_) return;
    Body2DLink& link = *body.link_;
    if (link.body) {
        // Read back while the b2Body still exists, so that CreateBody can give the speed back if
        // the component is added again.
        body.velocity_ = body.Velocity();
        body.angularVelocity_ = body.AngularVelocity();
        // The fixtures go with the body.
        for (Collider2D* c : link.colliders) {
            Collider2DLink& cl = *c->link_;
            // DestroyBody frees these fixtures, so the pointers are dropped here; otherwise a
            // later Detach would destroy them a second time.
            cl.fixtures.clear();
            cl.body = nullptr;
            cl.pendingAttach = true;
            pendingAttach_.emplace_back(c);
        }
        // Whatever rested on it must not sleep on in mid-air.
        for (b2ContactEdge* e = link.body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        // Box2D would free the joints with the body behind their components' backs.
        DestroyJointsOf(link.body);
        // The contact list and the joints hang off this body, so waking the neighbours and
        // destroying the joints both have to come before it.
        world_.DestroyBody(link.body);
        // The search index must not keep fixtures that have just been freed.
        index_.StructureChanged();
    } else {
        // No b2Body was made yet, so there are no fixtures or contacts to undo, only the
        // colliders' pointers to this component.
        for (Collider2D* c : link.colliders) {
            c->link_->body = nullptr;
            c->link_->pendingAttach = true;
            pendingAttach_.emplace_back(c);
        }
    }
    const size_t slot = link.slot;
    bodies_[slot] = bodies_.back();
    bodies_[slot]->link_->slot = slot;
    bodies_.pop_back();
    // Once the link is gone FindBody no longer accepts this component, so the queued colliders
    // settle on a body further up or become static.
    body.link_.reset();
    dirty_ = true;
}

void World2D::Add(Joint2D& joint) {
    if (joint.link_) return;
    joint.link_ = std::make_unique<Joint2DLink>();
    joint.link_->world = this;
    joints_.push_back(&joint);
    dirty_ = true;
}

// DestroyJoint reads the link, so it comes first and the link is released last.
void World2D::Remove(Joint2D& joint) {
    if (!joint.link_) return;
    DestroyJoint(joint);
    std::erase(joints_, &joint);
    joint.link_.reset();
}

// Drops the Box2D joint but keeps the component listed. Sync builds a new one for each listed
// joint whose pointer is null, using the component's values at that time.
void World2D::RebuildJoint(Joint2D& joint) {
    if (!joint.link_) return;
    DestroyJoint(joint);
    dirty_ = true;
}

void World2D::DestroyJoint(Joint2D& joint) {
    b2Joint* j = joint.link_->joint;
    if (!j) return;
    // Both bodies may be asleep in a pose that just this joint held up; they are woken so that
    // they react to losing it. This needs the joint alive to name its ends.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
    world_.DestroyJoint(j);
    joint.link_->joint = nullptr;
}

// Checks both ends, because a body can be the joint's own or the connected one. The components
// stay in joints_ with a null pointer, so Sync tries them again and CreateJoint waits until both
// bodies exist.
void World2D::DestroyJointsOf(b2Body* body) {
    for (Joint2D* j : joints_) {
        b2Joint* live = j->link_->joint;
        if (live && (live->GetBodyA() == body || live->GetBodyB() == body)) DestroyJoint(*j);
    }
    dirty_ = true;
}

namespace {

// Describes the straight path of the centre of mass and the turn about it at the present
// velocities, ignoring gravity and contacts. With dt 0 start and end coincide, which is how a body
// standing still is expressed.
b2Sweep SweepOver(const b2Body& b, float dt) {
    b2Sweep s;
    s.localCenter = b.GetLocalCenter();
    s.c0 = b.GetWorldCenter();
    s.c = s.c0 + dt * b.GetLinearVelocity();
    s.a0 = b.GetAngle();
    s.a = s.a0 + dt * b.GetAngularVelocity();
    s.alpha0 = 0;
    return s;
}

// The share of the coming step after which `mover` first touches `held`, or 1.
float FirstTouch(b2Body& mover, b2Body& held, float dt, b2ContactFilter& filter) {
    // The held body is swept both moving on and standing still: its joint may stop it (a bar
    // turning away onto its limit) before the ball arrives.
    const b2Sweep sm = SweepOver(mover, dt), moving = SweepOver(held, dt), still = SweepOver(held, 0);
    // Also serves as the search limit for each following pair, so later tests look only for
    // something earlier than the best touch so far.
    float first = 1;
    for (b2Fixture* fm = mover.GetFixtureList(); fm; fm = fm->GetNext()) {
        if (fm->IsSensor()) continue;
        for (b2Fixture* fh = held.GetFixtureList(); fh; fh = fh->GetNext()) {
            // Sensors never push and filtered pairs never touch, so neither may bring the mover to
            // a halt early.
            if (fh->IsSensor() || !filter.ShouldCollide(fm, fh)) continue;
            for (int32 i = 0; i < fm->GetShape()->GetChildCount(); ++i) {
                for (int32 k = 0; k < fh->GetShape()->GetChildCount(); ++k) {
                    for (const b2Sweep* sh : {&moving, &still}) {
                        b2TOIInput in;
                        in.proxyA.Set(fm->GetShape(), i);
                        in.proxyB.Set(fh->GetShape(), k);
                        in.sweepA = sm;
                        in.sweepB = *sh;
                        in.tMax = first;
                        b2TOIOutput out;
                        b2TimeOfImpact(&out, &in);
                        // Only a clean touch counts. Shapes that overlap from the start are
                        // reported by Box2D in another state and leave the result as it was, so an
                        // overlapping pair alone gives 1.
                        if (out.state == b2TOIOutput::e_touching && out.t < first) first = out.t;
                    }
                }
            }
        }
    }
    return first;
}

}  // namespace

// Box2D's continuous collision moves both bodies of a bullet's hit as if neither were held, so a
// fast ball meeting a hinged bar would knock it off its pin and could pass through it (near the
// pin above all, where the free bar turns out of the way). A bullet about to meet a jointed body
// within the step is brought up to it first; the step then solves the hit with the joint, as a
// contact that touches from the start.
bool World2D::MeetJointedBodies(float dt) {
    bool met = false;
    if (joints_.empty()) return met;
    std::vector<b2Body*> bullets;
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
        // A sleeping or disabled body does not travel in the step, and a body that is not a bullet
        // has not asked for continuous collision against moving bodies.
        if (b->IsBullet() && b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled())
            bullets.push_back(b);
    }
    if (bullets.empty()) return met;
    // Where a body's fixtures reach over the step (the broadphase has no pair yet for a ball that
    // was just launched from far away).
    auto reach = [dt](b2Body& b) {
        // The union of the boxes of all the fixtures' children at the present pose, then stretched
        // along the motion. A ball of radius 0.1 at x = 0 with speed 50 and dt 0.02 moves 1, so
        // its box runs from -0.1 to 1.1 in X.
        b2AABB box;
        bool any = false;
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                b2AABB a;
                f->GetShape()->ComputeAABB(&a, b.GetTransform(), i);
                box = any ? b2AABB{b2Min(box.lowerBound, a.lowerBound), b2Max(box.upperBound, a.upperBound)}
                          : a;
                any = true;
            }
        }
        const b2Vec2 move = dt * b.GetLinearVelocity();
        // A turn sweeps at most the body's reach from its centre.
        const float spin =
            std::fabs(b.GetAngularVelocity() * dt) * (box.upperBound - box.lowerBound).Length();
        box.lowerBound = b2Min(box.lowerBound, box.lowerBound + move) - b2Vec2(spin, spin);
        box.upperBound = b2Max(box.upperBound, box.upperBound + move) + b2Vec2(spin, spin);
        return std::pair(any, box);
    };
    for (Joint2D* j : joints_) {
        b2Joint* live = j->link_->joint;
        if (!live) continue;
        // CreateJoint hands the joint's own body over as B and the connected body or the ground as
        // A.
        b2Body* held = live->GetBodyB();
        // A static or kinematic body is not moved by hits, so it has no need of this treatment.
        if (held->GetType() != b2_dynamicBody) continue;
        const auto [heldHas, heldBox] = reach(*held);
        if (!heldHas) continue;
        for (b2Body* mover : bullets) {
            if (mover == held || mover == live->GetBodyA()) continue;
            // Worked out anew for each joint, since an earlier pair may already have moved this
            // bullet forward.
            const auto [moverHas, moverBox] = reach(*mover);
            // A cheap test that spares the costly sweep of every fixture pair for bodies that
            // cannot meet in this step.
            if (!moverHas || !b2TestOverlap(heldBox, moverBox)) continue;
            bool apart = false;  // a joint between them that keeps them from touching
            for (b2JointEdge* je = held->GetJointList(); je; je = je->next) {
                apart = apart || (je->other == mover && !je->joint->GetCollideConnected());
            }
            if (apart) continue;
            const float t = FirstTouch(*mover, *held, dt, filter_);
            // At 0 the two already touch and the solver has its contact; at 1 no touch was found
            // within the step.
            if (t <= 0 || t >= 1) continue;
            // Turns the share of the step into time: t = 0.4 with dt 0.02 is 0.008 s, which at
            // speed 50 carries the ball 0.4 forward.
            const float ahead = t * dt;
            const float angle = mover->GetAngle() + ahead * mover->GetAngularVelocity();
            const b2Vec2 centre = mover->GetWorldCenter() + ahead * mover->GetLinearVelocity();
            // SetTransform wants the body's origin, while the sweep follows the centre of mass, so
            // the turned offset between them is taken off. The velocity is left alone, so the ball
            // meets the held body at full speed.
            mover->SetTransform(centre - b2Mul(b2Rot(angle), mover->GetLocalCenter()), angle);
            met = true;
        }
    }
    return met;
}

// The partner of joints that have no connected body, made on first use. It sits at the world
// origin without a turn, so its local points are world points. It has no fixtures and so takes
// part in no collision.
b2Body* World2D::Ground() {
    if (!ground_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        ground_ = world_.CreateBody(&def);
    }
    return ground_;
}

// Called from Sync for each joint without a Box2D joint, so an early return that does not set
// broken_ means another try at the next Sync. Anchors pass through three spaces here: the
// transform's local space, the world, and the Box2D body's frame.
void World2D::CreateJoint(Joint2D& joint) {
    if (joint.broken_) return;
    Rigidbody2D* own = joint.GetComponent<Rigidbody2D>();
    if (!own) {
        LogOnce(Str("Joint2D.noBody:", joint.Owner().Name()), LogLevel::Warning,
                Str("2D joint on '", joint.Owner().Name(),
                    "' needs a Rigidbody2D on its object; it holds nothing"));
        return;
    }
    if (!own->link_ || !own->link_->body) return;
    Rigidbody2D* other = joint.connected_.Get();
    // A connected body was set once and is gone now. Marking the joint broken keeps it from being
    // pinned to the ground instead, which is what a null partner would otherwise mean.
    if (joint.hadConnected_ && !other) {
        joint.broken_ = true;
        return;
    }
    if (other == own) {
        LogOnce(
            Str("Joint2D.self:", joint.Owner().Name()), LogLevel::Warning,
            Str("2D joint on '", joint.Owner().Name(), "' is connected to its own body; it holds nothing"));
        return;
    }
    if (other && (!other->link_ || !other->link_->body)) return;  // back when the other body is
    b2Body* a = other ? other->link_->body : Ground();
    b2Body* b = own->link_->body;
    const Vector3 anchor3 = joint.GetTransform().TransformPoint(Vector3(joint.anchor_.x, joint.anchor_.y, 0));
    const b2Vec2 anchor(anchor3.x, anchor3.y);
    // Done once. A joint built again later keeps the first connected anchor, so it pulls the
    // bodies back to their original fit instead of accepting wherever they have drifted.
    if (joint.autoConfigure_ && !joint.configured_) {
        if (other) {
            const Vector3 local = other->GetTransform().InverseTransformPoint(anchor3);
            joint.connectedAnchor_ = Vector2(local.x, local.y);
        } else {
            joint.connectedAnchor_ = FromB2(anchor);
        }
        joint.configured_ = true;
    }
    // The stored anchor follows the transform's scale, but a Box2D body has none, so it goes
    // through the world. With the other body at x = 10, unturned and at scale 2, a stored 1 lands
    // at world 12 and becomes 2 in the body's frame.
    b2Vec2 connected = ToB2(joint.connectedAnchor_);
    if (other) {
        const Vector3 w = other->GetTransform().TransformPoint(Vector3(connected.x, connected.y, 0));
        connected = b2Vec2(w.x, w.y);
    }
    // Taken at the first build and kept in the component, so that a rebuild still measures the
    // joint's angle from the same starting pose.
    if (!joint.referenceAngle_) joint.referenceAngle_ = b->GetAngle() - a->GetAngle();
    JointFrame2D frame;
    frame.world = &world_;
    frame.bodyA = a;
    frame.bodyB = b;
    frame.localAnchorA = FromB2(a->GetLocalPoint(connected));
    frame.localAnchorB = FromB2(b->GetLocalPoint(anchor));
    frame.referenceAngle = *joint.referenceAngle_;
    frame.collideConnected = joint.enableCollision_;
    b2Joint* made = joint.Make(frame);
    joint.link_->joint = made;
    // Make may return null; the link then stays empty and Sync tries again. The user data leads
    // from a Box2D joint back to its component.
    if (made) made->GetUserData().pointer = reinterpret_cast<uintptr_t>(&joint);
}

// Leaves the fixtures as they are until the next Sync, where CheckBody or CheckStatic sees the
// flag. Several changes before that cost one rebuild.
void World2D::ShapeChanged(Collider2D& collider) {
    if (!collider.link_) return;
    collider.link_->shapeDirty = true;
    dirty_ = true;
}

// Changes the fixtures in place, since neither the trigger flag nor the material affects the
// shape. A collider not attached yet has no fixtures here and reads the same values in
// MakeFixtures.
void World2D::SurfaceChanged(Collider2D& collider) {
    if (!collider.link_) return;
    const PhysicsMaterial2D& m = collider.EffectiveMaterial();
    for (b2Fixture* f : collider.link_->fixtures) {
        f->SetSensor(collider.isTrigger_);
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
    // Contacts that exist keep their mixed values; new ones take these.
    for (b2Fixture* f : collider.link_->fixtures) {
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            // The list holds the contacts of the whole body, which may carry other colliders too,
            // so each contact is matched to this fixture.
            if (c->GetFixtureA() == f || c->GetFixtureB() == f) {
                c->ResetFriction();
                c->ResetRestitution();
            }
        }
    }
}

// Without a b2Body there is nothing to update; CreateBody applies the settings itself when it
// makes one.
void World2D::SettingsChanged(Rigidbody2D& body) {
    if (body.link_ && body.link_->body) ApplySettings(body);
}

// Takes over a changed transform at once instead of at the next Sync. If the b2Body is still
// missing, Sync will create it from the transform as it is then.
void World2D::FollowTransform(Rigidbody2D& body) {
    if (!body.link_) return;
    if (!body.link_->body) {
        dirty_ = true;
        return;
    }
    CheckBody(body);
}

// ---- placement -------------------------------------------------------------------------------

Rigidbody2D* World2D::FindBody(const Collider2D& collider) {
    for (const SceneObject* o = &collider.Owner(); o; o = o->ParentObject()) {
        if (Rigidbody2D* r = o->GetComponent<Rigidbody2D>(); r && r->link_) return r;
    }
    return nullptr;
}

// Puts the collider on the nearest body above it, or on a static body of its own. It may be called
// again for a collider already placed: Detach clears the old place first, so fixtures are never
// doubled.
void World2D::Attach(Collider2D& collider) {
    Collider2DLink& link = *collider.link_;
    link.pendingAttach = false;
    Detach(collider);
    link.layer = LayerOf(collider);
    if (Rigidbody2D* body = FindBody(collider)) {
        link.body = body;
        Body2DLink& bl = *body->link_;
        bl.colliders.push_back(&collider);
        // Sync attaches colliders before it goes through the bodies, so the b2Body may have to be
        // made here.
        if (!bl.body) CreateBody(*body);
        MakeFixtures(collider, bl.body);
        // Set after CreateBody, which weighs the still empty body and clears the flag. Without
        // this line the new fixtures would not count in centre and inertia.
        bl.needsMass = true;
        return;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = PlanePosition(collider.GetTransform());
    def.angle = PlaneAngle(collider.GetTransform());
    link.ownBody = world_.CreateBody(&def);
    MakeFixtures(collider, link.ownBody);
}

void World2D::Detach(Collider2D& collider) {
    Collider2DLink& link = *collider.link_;
    // The fixtures go first: destroying the static body would free them as well and leave stale
    // pointers in the link.
    DestroyFixtures(collider);
    if (link.ownBody) {
        for (b2ContactEdge* e = link.ownBody->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        world_.DestroyBody(link.ownBody);
        link.ownBody = nullptr;
        index_.StructureChanged();
    }
    if (Rigidbody2D* body = link.body) {
        std::erase(body->link_->colliders, &collider);
        body->link_->needsMass = true;
        link.body = nullptr;
    }
}

// Builds the shapes relative to the body's present pose, so the body must already be where it
// belongs. Also records the scale, version and layer the fixtures were made for, which later
// checks compare against.
void World2D::MakeFixtures(Collider2D& collider, b2Body* body) {
    Collider2DLink& link = *collider.link_;
    const Transform& t = collider.GetTransform();
    ShapeList2D shapes;
    const LocalToBody2D toBody(t, body->GetPosition(), body->GetAngle());
    collider.BuildShapes(shapes, toBody);
    // Where the local points (0, 0) and (1, 0) land on the body. CheckBody compares them later:
    // the first gives away a shift, the second a turn about the collider's origin.
    link.anchor0 = toBody.Point({0, 0});
    link.anchor1 = toBody.Point({1, 0});
    const PhysicsMaterial2D& m = collider.EffectiveMaterial();
    b2FixtureDef def;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    def.friction = m.friction;
    def.restitution = m.bounciness;
    def.isSensor = collider.isTrigger_;
    // With density 1 Box2D's mass equals the area, which gives UpdateMass the proportions to
    // scale.
    def.density = 1.0f;
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        // Box2D clones the shape, so the ones in the local list may go out of scope afterwards.
        link.fixtures.push_back(body->CreateFixture(&def));
    };
    for (const b2PolygonShape& s : shapes.polygons) add(s);
    for (const b2CircleShape& s : shapes.circles) add(s);
    for (const b2EdgeShape& s : shapes.edges) add(s);
    index_.StructureChanged();
    link.scale = t.LossyScale();
    link.version = t.Version();
    link.layer = LayerOf(collider);
    link.shapeDirty = false;
}

void World2D::DestroyFixtures(Collider2D& collider) {
    Collider2DLink& link = *collider.link_;
    for (b2Fixture* f : link.fixtures) {
        b2Body* body = f->GetBody();
        // Destroying a fixture removes its contacts, so the neighbours are woken while the list
        // still names them. Otherwise a body resting on this shape could stay asleep in the air.
        for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        body->DestroyFixture(f);
    }
    if (!link.fixtures.empty()) index_.StructureChanged();
    link.fixtures.clear();
}

// The matrix is kept symmetric, so two layers with equal rows collide with the same layers and
// existing contacts can stay. The stored layer is updated in either case, because Refilter picks
// colliders by it.
void World2D::CheckLayer(Collider2D& collider) {
    Collider2DLink& link = *collider.link_;
    const int layer = LayerOf(collider);
    if (layer == link.layer) return;
    const bool rowsDiffer =
        layerMatrix_[static_cast<size_t>(layer)] != layerMatrix_[static_cast<size_t>(link.layer)];
    link.layer = layer;
    if (rowsDiffer) {
        for (b2Fixture* f : link.fixtures) f->Refilter();
    }
}

// The check for colliders without a Rigidbody2D. The layer is looked at before the early return,
// since the version speaks for the transform alone.
void World2D::CheckStatic(Collider2D& collider) {
    Collider2DLink& link = *collider.link_;
    CheckLayer(collider);
    const Transform& t = collider.GetTransform();
    const bool moved = t.Version() != link.version;
    if (!moved && !link.shapeDirty) return;
    // The object may have been moved under a body; Attach then gives up the static body and joins
    // that one.
    if (moved && FindBody(collider)) {
        Attach(collider);
        return;
    }
    link.version = t.Version();
    if (!link.ownBody) return;
    // The pose comes before any rebuild, because MakeFixtures works out the shapes relative to
    // where the body stands.
    link.ownBody->SetTransform(PlanePosition(t), PlaneAngle(t));
    index_.Moved();
    for (b2ContactEdge* e = link.ownBody->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    if (link.shapeDirty || ScaleDiffers(t.LossyScale(), link.scale)) {
        DestroyFixtures(collider);
        MakeFixtures(collider, link.ownBody);
    }
}

void World2D::CreateBody(Rigidbody2D& body) {
    Body2DLink& link = *body.link_;
    const Transform& t = body.GetTransform();
    b2BodyDef def;
    def.type = ToB2(body.bodyType_);
    def.position = PlanePosition(t);
    def.angle = PlaneAngle(t);
    // A static body does not move, so the stored speeds stay in the component, ready for a change
    // of type. The component keeps its spin in degrees per second and Box2D wants radians: 180
    // becomes about 3.14.
    if (body.bodyType_ != RigidbodyType2D::Static) {
        def.linearVelocity = ToB2(body.velocity_);
        def.angularVelocity = body.angularVelocity_ * Mathf::Deg2Rad;
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    link.body = world_.CreateBody(&def);
    // Recorded so that the CheckBody that follows in Sync does not take the starting pose for a
    // move from outside.
    link.version = t.Version();
    link.frozenPosition = def.position;
    ApplySettings(body);
}

// Safe to repeat on a live body. UpdateMass has to come last, because Box2D recomputes the mass
// from the fixtures when the type or the fixed rotation changes, which would discard the mass set
// on the component.
void World2D::ApplySettings(Rigidbody2D& body) {
    Body2DLink& link = *body.link_;
    b2Body* b = link.body;
    const b2BodyType type = ToB2(body.bodyType_);
    if (b->GetType() != type) {
        b->SetType(type);
        link.needsMass = true;
    }
    b->SetLinearDamping(body.drag_);
    b->SetAngularDamping(body.angularDrag_);
    b->SetGravityScale(body.gravityScale_);
    b->SetFixedRotation(body.FreezeRotation());
    b->SetBullet(body.bullet_);
    // Frozen axes are held at the place the body has when the settings are applied.
    link.frozenPosition = b->GetPosition();
    if (type != b2_staticBody) b->SetAwake(true);
    UpdateMass(body);
}

void World2D::UpdateMass(Rigidbody2D& body) {
    Body2DLink& link = *body.link_;
    link.needsMass = false;
    b2Body* b = link.body;
    // Only dynamic bodies have a mass in Box2D. Clearing the flag for the others loses nothing,
    // since ApplySettings weighs the body again after a change of type.
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Box2D weighs the shapes at density 1; the set mass keeps their centre and the shape of the
    // inertia, scaled to the mass.
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    // The floor keeps zero and negative masses out, which Box2D would replace by 1.
    const float mass = std::max(body.mass_, 1e-6f);
    if (data.mass > 0.0f) {
        // Box2D gives the inertia about the body's origin. The centre's share is taken off, the
        // rest scaled, and the share put back for the new mass. With mass 2, centre (1, 0) and I =
        // 3 the rest is 1; for mass 10 that gives 1 * 5 + 10 * 1 = 15.
        const float atCenter = data.I - data.mass * b2Dot(data.center, data.center);
        data.I = atCenter * (mass / data.mass) + mass * b2Dot(data.center, data.center);
    } else {
        // Only edges, or nothing: a disc of half a metre's inertia.
        data.center.SetZero();
        // Half of mass times radius squared with radius 0.5 is 0.125 per unit of mass, so a mass
        // of 4 gets 0.5.
        data.I = 0.125f * mass;
    }
    data.mass = mass;
    b->SetMassData(&data);
}

// Brings the Box2D body and its fixtures in line with the transforms. WriteBack stores the
// versions of the poses it writes, so a different version here means that something else moved the
// object.
void World2D::CheckBody(Rigidbody2D& body) {
    Body2DLink& link = *body.link_;
    b2Body* b = link.body;
    Transform& t = body.GetTransform();
    // The body jumps to the new pose, and its frozen axes hold from there on.
    if (t.Version() != link.version) {
        link.version = t.Version();
        b->SetTransform(PlanePosition(t), PlaneAngle(t));
        b->SetAwake(true);
        link.frozenPosition = b->GetPosition();
        index_.Moved();
    }
    for (Collider2D* c : link.colliders) {
        Collider2DLink& cl = *c->link_;
        CheckLayer(*c);
        const Transform& ct = c->GetTransform();
        // The layer is checked before this skip because the version covers only the transform.
        // Most of the work below is saved for colliders that have not changed.
        if (ct.Version() == cl.version && !cl.shapeDirty) continue;
        cl.version = ct.Version();
        bool rebuild = cl.shapeDirty || ScaleDiffers(ct.LossyScale(), cl.scale);
        // A collider on the body's own object shares its transform and is rebuilt only for a new
        // shape or scale.
        if (!rebuild && &ct != &t) {
            // A child collider that moved on its body gets fresh fixtures; one that only moved
            // with it keeps them. Its place on the body shows in where two of its points land.
            const LocalToBody2D toBody(ct, b->GetPosition(), b->GetAngle());
            // Grows with the distance from the body, as rounding errors do: 3 units out it is
            // 0.00004. Both sides are compared squared, which saves the roots.
            const float tolerance = 1e-5f * (1.0f + cl.anchor0.Length());
            rebuild = b2DistanceSquared(toBody.Point({0, 0}), cl.anchor0) > tolerance * tolerance ||
                      b2DistanceSquared(toBody.Point({1, 0}), cl.anchor1) > tolerance * tolerance;
        }
        if (rebuild) {
            DestroyFixtures(*c);
            MakeFixtures(*c, b);
            link.needsMass = true;
        }
    }
    // Waits until all colliders are done, so several rebuilt ones cost one weighing.
    if (link.needsMass) UpdateMass(body);
}

// ---- stepping --------------------------------------------------------------------------------

void World2D::Sync() {
    // The list is moved out before the loop, so colliders queued meanwhile go into a fresh one and
    // are handled in the next round. A collider may be queued more than once; Attach clears the
    // flag, so the repeats are skipped, as are those destroyed or removed since.
    while (!pendingAttach_.empty()) {
        std::vector<Ref<Collider2D>> batch = std::move(pendingAttach_);
        pendingAttach_.clear();
        for (const Ref<Collider2D>& ref : batch) {
            Collider2D* c = ref.Get();
            if (c && c->link_ && c->link_->pendingAttach) Attach(*c);
        }
    }
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& b = *bodies_[i];
        // A body without colliders was not created by Attach, so it is made here.
        if (!b.link_->body) CreateBody(b);
        CheckBody(b);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        if (!c.link_->body && !c.link_->pendingAttach) CheckStatic(c);
    }
    // A static collider moved under a body joined it above; the body weighs it now.
    for (Rigidbody2D* b : bodies_) {
        if (b->link_->needsMass) UpdateMass(*b);
    }
    // Joints go in once both their bodies are there (and come back when a body does).
    for (Joint2D* j : joints_) {
        if (!j->link_->joint) CreateJoint(*j);
    }
    lastSyncFrame_ = Time::frameCount();
    dirty_ = false;
}

// Syncs at most once a frame unless something has marked the world dirty, so many queries in one
// frame share the cost. The frame test is what picks up transforms that moved without setting the
// flag.
void World2D::SyncForQuery() {
    if (dirty_ || Time::frameCount() != lastSyncFrame_) Sync();
}

// Turns requested moves into velocities or jumps, steps, then writes the poses back. It does not
// call Sync, and a body without a b2Body is passed over. The condition is written so that a NaN
// step is refused along with zero and negative ones.
void World2D::Step(float dt) {
    if (!(dt > 0.0f)) return;
    stepTime_ = dt;
    for (Rigidbody2D* rb : bodies_) {
        Body2DLink& link = *rb->link_;
        b2Body* b = link.body;
        if (!b || b->GetType() == b2_staticBody) continue;
        if (link.movePosition || link.moveRotation) {
            // A request may hold just a position or just a turn; the other part keeps its present
            // value.
            const b2Vec2 target = link.movePosition ? ToB2(*link.movePosition) : b->GetPosition();
            const float angle = link.moveRotation.value_or(b->GetAngle());
            if (b->GetType() == b2_kinematicBody) {
                // Travel there during the step, so what is in the way gets pushed.
                link.restVelocity = b->GetLinearVelocity();
                link.restSpin = b->GetAngularVelocity();
                link.moving = true;
                // The speed that covers the distance in exactly one step: from x = 1 to 1.5 with
                // dt 0.02 it is 25.
                b->SetLinearVelocity((1.0f / dt) * (target - b->GetPosition()));
                b->SetAngularVelocity(AngleDelta(b->GetAngle(), angle) / dt);
            } else {
                // A dynamic body jumps there before the step and keeps its velocity. The frozen
                // position moves along, or WriteBack would pull a frozen axis back to the old
                // place.
                b->SetTransform(target, angle);
                link.frozenPosition = target;
            }
            b->SetAwake(true);
        }
        // Box2D has no axis locks: a frozen axis loses its speed before the step and its drift after.
        if (HasFlags(rb->constraints_, RigidbodyConstraints2D::FreezePositionX) ||
            HasFlags(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) {
            b2Vec2 v = b->GetLinearVelocity();
            if (HasFlags(rb->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
            if (HasFlags(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
            b->SetLinearVelocity(v);
        }
    }
    // A hit against a held body is a stiff chain (ball, bar, pin, limit): it needs more rounds of
    // the solver than a pile of loose bodies to stop the ball.
    const bool meeting = MeetJointedBodies(dt);
    // MeetJointedBodies sweeps along the velocities, so it has to run after the loop above has set
    // them.
    world_.Step(dt, meeting ? HitVelocityIterations : VelocityIterations, PositionIterations);
    for (Joint2D* j : joints_) {
        if (j->link_->joint) j->AfterStep();
    }
    // Contacts as the step left things (Box2D finds them at the start of its next step).
    auto& contacts = const_cast<b2ContactManager&>(world_.GetContactManager());
    // New pairs have to be found before Collide, which updates just the contacts that already
    // exist.
    contacts.FindNewContacts();
    contacts.Collide();
    for (Rigidbody2D* rb : bodies_) WriteBack(*rb);
    index_.Moved();
}

// Finishes what Step began for one body: requested moves, frozen axes, then the pose on the
// transform. Static bodies are left to their transforms.
void World2D::WriteBack(Rigidbody2D& body) {
    Body2DLink& link = *body.link_;
    b2Body* b = link.body;
    if (!b || b->GetType() == b2_staticBody) return;
    // Read before the requests are cleared below, so that a moved body is written even if it has
    // fallen asleep.
    const bool moved = link.moving || link.movePosition || link.moveRotation;
    if (link.moving) {
        // Places the body exactly on its target, whatever rounding or limits the solver applied on
        // the way.
        const b2Vec2 target = link.movePosition ? ToB2(*link.movePosition) : b->GetPosition();
        b->SetTransform(target, link.moveRotation.value_or(b->GetAngle()));
        b->SetLinearVelocity(link.restVelocity);
        b->SetAngularVelocity(link.restSpin);
        link.moving = false;
    }
    // A request lasts for one step.
    link.movePosition.reset();
    link.moveRotation.reset();
    const bool frozenX = HasFlags(body.constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool frozenY = HasFlags(body.constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (frozenX || frozenY) {
        b2Vec2 p = b->GetPosition();
        if (frozenX) p.x = link.frozenPosition.x;
        if (frozenY) p.y = link.frozenPosition.y;
        b->SetTransform(p, b->GetAngle());
    }
    // A sleeping body has not moved, so its transform and version stay untouched.
    if (!b->IsAwake() && !moved) return;
    Transform& t = body.GetTransform();
    const b2Vec2 p = b->GetPosition();
    // Box2D knows nothing of depth, so Z is taken from the transform. The rotation is replaced as
    // a whole by a turn about the Z axis.
    t.SetPositionAndRotation(Vector3(p.x, p.y, t.Position().z),
                             Quaternion::AngleAxis(b->GetAngle() * Mathf::Rad2Deg, Vector3::forward()));
    RecordVersions(body);
}

// Writing the body's pose also changes the versions of the colliders below it. If they were not
// stored, CheckBody would take the simulation's own motion for a move from outside, set the pose
// again and keep waking the body.
void World2D::RecordVersions(Rigidbody2D& body) {
    Body2DLink& link = *body.link_;
    link.version = body.GetTransform().Version();
    for (Collider2D* c : link.colliders) c->link_->version = c->GetTransform().Version();
}

// ---- settings --------------------------------------------------------------------------------

Vector2 World2D::Gravity() const {
    return FromB2(world_.GetGravity());
}

void World2D::SetGravity(Vector2 gravity) {
    // Compares the squared difference, so a change of up to about 0.000001 counts as none.
    // Sleeping bodies feel no gravity, hence the waking below when it really changes; setting the
    // same value each frame lets them sleep on.
    const bool changed = (gravity - Gravity()).SqrMagnitude() > 1e-12f;
    world_.SetGravity(ToB2(gravity));
    if (!changed) return;
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    }
}

bool World2D::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    // The shift binds tighter than the mask, so this picks bit b of row a. The range check above
    // keeps the shift below 32.
    return (layerMatrix_[static_cast<size_t>(a)] >> b & 1u) != 0;
}

void World2D::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        LogError("Physics2D layers are 0 to 31; ignoring a collision setting for layers ", a, " and ", b);
        return;
    }
    // Without a change there is no need to filter contacts again and wake bodies.
    if (LayersCollide(a, b) == collide) return;
    const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    if (collide) {
        // Both rows are written to keep the matrix symmetric, which LayersCollide and CheckLayer
        // count on. For layers 3 and 5, row 3 gets bit 5 and row 5 gets bit 3.
        layerMatrix_[ua] |= 1u << b;
        layerMatrix_[ub] |= 1u << a;
    } else {
        layerMatrix_[ua] &= ~(1u << b);
        layerMatrix_[ub] &= ~(1u << a);
    }
    Refilter(a, b);
}

void World2D::Refilter(int layerA, int layerB) {
    for (Collider2D* c : colliders_) {
        Collider2DLink& link = *c->link_;
        if (link.layer != layerA && link.layer != layerB) continue;
        for (b2Fixture* f : link.fixtures) {
            // Makes Box2D judge existing contacts again and look for pairs that were filtered out
            // before.
            f->Refilter();
            // Wakes moving kinds of bodies so that the new rule takes effect on them; a static
            // body gets back the state it already has.
            f->GetBody()->SetAwake(f->GetBody()->GetType() != b2_staticBody || f->GetBody()->IsAwake());
        }
    }
}

// ---- queries ---------------------------------------------------------------------------------

bool World2D::Admits(const b2Fixture* fixture, uint32_t mask) const {
    const Collider2D* c = ColliderOf(fixture);
    if (!c) return false;
    if (fixture->IsSensor() && !queriesHitTriggers_) return false;
    return (mask >> (c->Owner().Layer() & 31) & 1u) != 0;
}

RaycastHit2D World2D::MakeHit(Collider2D* collider, Vector2 point, Vector2 normal, float distance,
                              float length) const {
    RaycastHit2D hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    // A cast of no length can still hit what it starts in; the test avoids dividing by zero.
    hit.fraction = length > 0.0f ? distance / length : 0.0f;
    hit.collider = collider;
    Rigidbody2D* body = collider->AttachedRigidbody();
    hit.rigidbody = body;
    hit.transform = body ? &body->GetTransform() : &collider->GetTransform();
    return hit;
}

// Has to run before any search: it syncs the world, then refreshes the index from it. Returns the
// length to use for an unbounded cast from this origin, or 0 if there is nothing to hit.
float World2D::PrepareQuery(b2Vec2 origin) {
    SyncForQuery();
    index_.Update(world_);
    if (index_.Empty()) return 0.0f;
    // Unbounded casts end just past the far corner of everything, which keeps their distances as
    // precise as the scene's own size allows.
    const b2AABB& box = index_.Bounds();
    // The larger distance to either side on each axis. For bounds from (-10, 0) to (10, 5) and
    // origin (0, 0) this is (10, 5), about 11.18 long, so the cast ends at 12.18.
    const b2Vec2 far(
        std::max(std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x)),
        std::max(std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y)));
    return far.Length() + 1.0f;
}

// Calls visit for each fixture that contains the point, until visit returns false. Edges enclose
// no area, so Box2D never finds a point in them.
template <class Visit>
void World2D::FixturesAt(b2Vec2 point, Visit visit) {
    b2AABB box;
    box.lowerBound = point;
    box.upperBound = point;
    // The box has no size and merely narrows the candidates; TestPoint decides. A miss returns
    // true, which goes on with the search.
    index_.Overlapping(box, [&](b2Fixture* f, int32) { return !f->TestPoint(point) || visit(f); });
}

RaycastHit2D World2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    const b2Vec2 from = ToB2(origin);
    const float reach = PrepareQuery(from);
    const Vector2 d = direction.Normalized();
    // Written to refuse a NaN distance as well as a negative one. An infinite distance passes and
    // gets the scene's reach.
    if (!(distance >= 0.0f) || d == Vector2::zero()) return {};
    const float length = std::isfinite(distance) ? distance : reach;
    // Box2D's ray tests miss a circle or polygon that the ray starts inside, so the start is
    // tested as a point. Such a hit has distance 0 and a normal facing back along the ray.
    if (queriesStartInColliders_) {
        Collider2D* inside = nullptr;
        FixturesAt(from, [&](b2Fixture* f) {
            if (!Admits(f, mask)) return true;
            inside = ColliderOf(f);
            return false;
        });
        if (inside) return MakeHit(inside, origin, -d, 0.0f, length);
    }
    if (!(length > 0.0f)) return {};
    const b2Vec2 to = from + length * ToB2(d);
    b2Fixture* nearest = nullptr;
    b2Vec2 normal(0, 0);
    float at = length;
    // The callback returns how far the ray still has to look. A miss leaves the length alone and a
    // hit cuts it: with length 10, a hit at 3 limits the next fixture to a fraction of 0.3, so
    // what remains at the end is the nearest.
    index_.Ray(from, ToB2(d), length, [&](b2Fixture* f, int32 child, float r) {
        if (!Admits(f, mask)) return r;
        const b2RayCastInput input{from, to, r / length};
        b2RayCastOutput output;
        if (!f->RayCast(&output, input, child)) return r;
        nearest = f;
        normal = output.normal;
        at = output.fraction * length;
        return at;
    });
    if (!nearest) return {};
    return MakeHit(ColliderOf(nearest), origin + d * at, FromB2(normal), at, length);
}

// Reports each collider once, at its nearest hit, ordered by distance. The output is cleared
// first, so it is empty after a refused direction or distance.
void World2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t mask,
                         std::vector<RaycastHit2D>& out) {
    out.clear();
    const b2Vec2 from = ToB2(origin);
    const float reach = PrepareQuery(from);
    const Vector2 d = direction.Normalized();
    if (!(distance >= 0.0f) || d == Vector2::zero()) return;
    const float length = std::isfinite(distance) ? distance : reach;
    struct Entry {
        Collider2D* collider;
        b2Vec2 normal;
        float distance;
    };
    std::vector<Entry> found;
    // A collider may consist of several fixtures, each hit on its own, so a repeat replaces the
    // entry only when it is nearer. One noted at distance 0 for the start point therefore keeps
    // that entry.
    auto note = [&found](Collider2D* c, b2Vec2 n, float at) {
        for (Entry& e : found) {
            if (e.collider != c) continue;
            if (at < e.distance) e = {c, n, at};
            return;
        }
        found.push_back({c, n, at});
    };
    if (queriesStartInColliders_) {
        FixturesAt(from, [&](b2Fixture* f) {
            if (Admits(f, mask)) note(ColliderOf(f), -ToB2(d), 0.0f);
            return true;
        });
    }
    if (length > 0.0f) {
        const b2Vec2 to = from + length * ToB2(d);
        index_.Ray(from, ToB2(d), length, [&](b2Fixture* f, int32 child, float r) {
            if (!Admits(f, mask)) return r;
            b2RayCastOutput output;
            if (f->RayCast(&output, b2RayCastInput{from, to, 1.0f}, child)) {
                note(ColliderOf(f), output.normal, output.fraction * length);
            }
            // Returns the length unchanged, so a hit does not hide what lies behind it.
            return r;
        });
    }
    std::sort(found.begin(), found.end(),
              [](const Entry& a, const Entry& b) { return a.distance < b.distance; });
    for (const Entry& e : found)
        out.push_back(MakeHit(e.collider, origin + d * e.distance, FromB2(e.normal), e.distance, length));
}

// Stops at the first admitted collider the index offers; where several overlap, no order among
// them is promised.
Collider2D* World2D::OverlapPoint(Vector2 point, uint32_t mask) {
    PrepareQuery(ToB2(point));
    Collider2D* found = nullptr;
    FixturesAt(ToB2(point), [&](b2Fixture* f) {
        if (!Admits(f, mask)) return true;
        found = ColliderOf(f);
        return false;
    });
    return found;
}

void World2D::OverlapCircle(Vector2 center, float radius, uint32_t mask, bool firstOnly,
                            std::vector<Collider2D*>& out) {
    out.clear();
    PrepareQuery(ToB2(center));
    if (!(radius >= 0.0f)) return;
    b2CircleShape circle;
    // A radius of 0 is allowed and becomes a tiny circle, while negative and NaN radii have
    // already returned with an empty list.
    circle.m_radius = std::max(radius, 1e-6f);
    const b2Transform at(ToB2(center), b2Rot(0.0f));
    b2AABB box;
    box.lowerBound = ToB2(center) - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = ToB2(center) + b2Vec2(circle.m_radius, circle.m_radius);
    index_.Overlapping(box, [&](b2Fixture* f, int32 child) {
        if (!Admits(f, mask)) return true;
        Collider2D* c = ColliderOf(f);
        // A collider with several fixtures is listed once; checking this first also saves the
        // exact overlap test.
        if (std::find(out.begin(), out.end(), c) != out.end()) return true;
        if (!b2TestOverlap(&circle, 0, f->GetShape(), child, at, f->GetBody()->GetTransform())) return true;
        out.push_back(c);
        // Returning false ends the search, so with firstOnly the list holds at most one collider.
        return !firstOnly;
    });
}

}  // namespace tb::detail
