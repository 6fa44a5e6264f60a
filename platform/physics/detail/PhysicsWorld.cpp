/*
 * Keeps a Bullet world in step with the scene's bodies, colliders and joints. Adding a component
 * marks work as pending, and Sync does it in order: attach colliders, check or rebuild bodies,
 * check static colliders, create joints. Step advances the world, writes poses back to the
 * transforms and finds contacts; queries sync first. Links hold the Bullet objects and the
 * transform version last seen, and a differing version tells Sync that something else moved the
 * object. Bullet keeps bare pointers, so objects leave the world before their shapes and links are
 * freed.
 */
#include "platform/physics/detail/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BodyLink.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ColliderLink.h"
#include "platform/physics/detail/ContactMaterials.h"
#include "platform/physics/detail/Dispatcher.h"
#include "platform/physics/detail/DynamicsWorld.h"
#include "platform/physics/detail/HitTextureCoord.h"
#include "platform/physics/detail/JointLink.h"
#include "platform/physics/detail/LayerFilter.h"
#include "platform/physics/detail/RayCaster.h"

namespace tb::detail {

namespace {

// Every object of ours is in one filter group and accepts all: LayerFilter and Dispatcher decide.
constexpr int Group = 1;
constexpr int AllGroups = -1;
// Contacts (and as many collision algorithms) kept in Bullet's pools; more come from the heap.
constexpr int kContactPoolSize = 512;

// The clamped value is used as an index into layerMatrix_ and as a shift count, so it has to stay
// within 0 to 31; a layer of 40 acts as 31.
int LayerOf(const Component& c) {
    return std::clamp(c.Owner().Layer(), 0, 31);
}

btTransform TransformPose(const Transform& t) {
    return ToBt(t.Position(), t.Rotation());
}

// The tolerance grows with the largest component of a, and is at least 1e-6: at a scale of 500 a
// difference of 0.0004 still counts as the same. This keeps rounding in the lossy scale from
// causing rebuilds.
bool ScaleDiffers(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    const float tolerance = 1e-6f * std::max({1.0f, std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)});
    return std::fabs(d.x) > tolerance || std::fabs(d.y) > tolerance || std::fabs(d.z) > tolerance;
}

// Positions must lie within 1e-6 of each other. The dot product is taken without its sign because
// q and -q are the same rotation.
bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

// The inertia of a compound about its centre of mass, from its children (mass shared by volume):
// each child's principal moments turned into the body frame plus the parallel-axis term. Bullet
// wants principal moments; the diagonal is kept, which is exact for symmetric layouts.
btVector3 CompoundInertia(const btCompoundShape& compound, const std::vector<float>& shares) {
    btMatrix3x3 total(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const float m = shares[static_cast<size_t>(i)];
        btVector3 local;
        compound.getChildShape(i)->calculateLocalInertia(m, local);
        const btTransform& t = compound.getChildTransform(i);
        const btMatrix3x3& r = t.getBasis();
        // Turns the child's principal moments into the body frame: rotation times diagonal times
        // transposed rotation.
        total += r.scaled(local) * r.transpose();
        const btVector3& p = t.getOrigin();
        const btScalar p2 = p.length2();
        // The parallel-axis term: a mass of 2 at (3, 0, 0) adds nothing about x and 18 about both
        // y and z.
        total += btMatrix3x3(p2 - p.x() * p.x(), -p.x() * p.y(), -p.x() * p.z(),  //
                             -p.y() * p.x(), p2 - p.y() * p.y(), -p.y() * p.z(),  //
                             -p.z() * p.x(), -p.z() * p.y(), p2 - p.z() * p.z()) *
                 m;
    }
    return {total[0][0], total[1][1], total[2][2]};
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // Bullet's pools are written through when made (4,096 contacts and algorithms each, 4.4 MB
    // resident in every process, physics or not). Past a pool's size Bullet takes the heap, so
    // a pile bigger than a toy box's usual one only allocates.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<Dispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    // With all bits set, each layer meets every other until SetLayersCollide clears bits.
    layerMatrix_.fill(~0u);
    // The filter keeps a reference to the matrix, so later edits reach it without another call,
    // and the matrix has to outlive it.
    filter_ = std::make_unique<LayerFilter>(layerMatrix_);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             configuration_.get());
    world_->setGravity(ToBt(gravity_));
    // Static colliders keep their boxes until we move them; only moving objects are refreshed.
    world_->setForceUpdateAllAabbs(false);
    // Bullet needs a shape even for a body without solid colliders. This one fills the place, and
    // the tag's noShape keeps it out of collisions.
    placeholder_ = std::make_unique<btSphereShape>(0.05f);
    InstallContactMaterials();
    // This is a global of Bullet's, so it holds for all Bullet worlds in the process.
    gDeactivationTime = SleepTime;
    // Friction directions kept from when a contact point was made cost a tenth of the step less
    // and settle piles the same. The iterations stay at Bullet's 10: fewer let towers of boxes fold.
    world_->getSolverInfo().m_solverMode |= SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
}

// The order matters: constraints refer to bodies, and bodies refer to shapes that collider links
// own. Constraints go first, then the objects leave the world, and the links are freed last.
PhysicsWorld::~PhysicsWorld() {
    for (Joint* j : joints_) {
        DestroyJoint(*j);
        j->link_.reset();
    }
    for (Rigidbody* b : bodies_) {
        BodyLink& link = *b->link_;
        if (link.inWorld) world_->removeRigidBody(link.rb.get());
    }
    for (Collider* c : colliders_) {
        ColliderLink& link = *c->link_;
        if (link.inWorld) world_->removeCollisionObject(link.object.get());
    }
    // Both loops above have to finish first, because removing an object still reads its shape and
    // its contacts with others.
    for (Rigidbody* b : bodies_) b->link_.reset();
    for (Collider* c : colliders_) c->link_.reset();
}

btDiscreteDynamicsWorld& PhysicsWorld::Bt() {
    return *world_;
}

// ---- components ------------------------------------------------------------------------------

int PhysicsWorld::ConstraintCount() const {
    return world_->getNumConstraints();
}

// The link marks the joint as registered, so a second call does nothing. The constraint waits for
// Sync, since the bodies may not be in the world yet.
void PhysicsWorld::Add(Joint& joint) {
    if (joint.link_) return;
    joint.link_ = std::make_unique<JointLink>();
    joint.link_->world = this;
    joints_.push_back(&joint);
    MarkDirty();
}

// DestroyJoint works through the link, so the link is freed after it.
void PhysicsWorld::Remove(Joint& joint) {
    if (!joint.link_) return;
    DestroyJoint(joint);
    std::erase(joints_, &joint);
    joint.link_.reset();
}

// Just drops the constraint. Sync then finds a registered joint without one and makes it again
// from the current settings.
void PhysicsWorld::RebuildJoint(Joint& joint) {
    if (!joint.link_) return;
    DestroyJoint(joint);
    MarkDirty();
}

void PhysicsWorld::DestroyJoint(Joint& joint) {
    JointLink& link = *joint.link_;
    if (!link.constraint) return;
    world_->removeConstraint(link.constraint.get());
    // A body that rested because the joint held it may now have to fall, so both are woken. The
    // bodies are read from the constraint, which is why the reset comes later.
    link.constraint->getRigidBodyA().activate(true);
    link.constraint->getRigidBodyB().activate(true);
    link.constraint.reset();
    link.bodyA = link.bodyB = nullptr;
}

// The joints stay registered, so Sync makes them again once the body is back in the world. Callers
// run this before the Bullet body is removed or refitted.
void PhysicsWorld::DestroyJointsOf(const btRigidBody* body) {
    for (Joint* j : joints_) {
        const JointLink& link = *j->link_;
        if (link.constraint && (link.bodyA == body || link.bodyB == body)) DestroyJoint(*j);
    }
    MarkDirty();
}

// Sync calls this for each joint that has no constraint, so an early return means another try at
// the next Sync. Setting broken_ is what ends the tries.
void PhysicsWorld::CreateJoint(Joint& joint) {
    if (joint.broken_) return;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    if (!own) {
        LogOnce(
            Str("Joint.noBody:", joint.Owner().Name()), LogLevel::Warning,
            Str("joint on '", joint.Owner().Name(), "' needs a Rigidbody on its object; it holds nothing"));
        return;
    }
    if (!own->link_ || !own->link_->inWorld) return;
    Rigidbody* other = joint.connected_.Get();
    // A joint that was connected to a body and lost it breaks for good. Without this test it would
    // go on below as a joint fixed to the world.
    if (joint.hadConnected_ && !other) {
        joint.broken_ = true;
        return;
    }
    if (other == own) {
        LogOnce(Str("Joint.self:", joint.Owner().Name()), LogLevel::Warning,
                Str("joint on '", joint.Owner().Name(), "' is connected to its own body; it holds nothing"));
        return;
    }
    if (other && (!other->link_ || !other->link_->inWorld)) return;  // back when the other body is
    const Transform& t = joint.GetTransform();
    // Turns forward onto the joint's axis in local space, then takes that into world space with
    // the object's rotation.
    const Quaternion frame = t.Rotation() * Quaternion::FromToRotation(Vector3::forward(), joint.axis_);
    const btTransform world = ToBt(t.TransformPoint(joint.anchor_), frame);
    // The far end is recorded once, as things stand when the joint is first made: local to the
    // connected body, or in world space without one. Later rebuilds reuse the record, so a joint
    // remade while pulled out of place returns to its first pose instead of accepting the new one.
    if (!joint.configured_) {
        if (other) {
            const Transform& ot = other->GetTransform();
            joint.connectedPosition_ = ot.InverseTransformPoint(t.TransformPoint(joint.anchor_));
            joint.connectedRotation_ = Quaternion::Inverse(ot.Rotation()) * frame;
        } else {
            joint.connectedPosition_ = t.TransformPoint(joint.anchor_);
            joint.connectedRotation_ = frame;
        }
        joint.configured_ = true;
    }
    btTransform connected = ToBt(joint.connectedPosition_, joint.connectedRotation_);
    if (other) {
        const Transform& ot = other->GetTransform();
        connected =
            ToBt(ot.TransformPoint(joint.connectedPosition_), ot.Rotation() * joint.connectedRotation_);
    }
    // The joint's own body is side B. Without a connected body, Bullet's shared fixed body is side
    // A and the joint holds to the world.
    btRigidBody& a = other ? *other->link_->rb : btTypedConstraint::getFixedBody();
    btRigidBody& b = *own->link_->rb;
    // Bullet measures constraint frames from the centre of mass, not from the object's origin, so
    // both world frames are taken into those spaces.
    const btTransform inA = a.getCenterOfMassTransform().inverse() * connected;
    const btTransform inB = b.getCenterOfMassTransform().inverse() * world;
    JointLink& link = *joint.link_;
    link.constraint = joint.Make(a, b, inA, inB);
    if (!link.constraint) return;
    link.bodyA = &a;
    link.bodyB = &b;
    // Bullet's flag turns collisions between the two linked bodies off, hence the negation.
    world_->addConstraint(link.constraint.get(), !joint.enableCollision_);
    a.activate(true);
    b.activate(true);
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.link_) return;
    collider.link_ = std::make_unique<ColliderLink>();
    ColliderLink& link = *collider.link_;
    link.world = this;
    // The slot is the collider's index in colliders_, which lets Remove take it out without a
    // search.
    link.slot = colliders_.size();
    colliders_.push_back(&collider);
    pendingAttach_.emplace_back(&collider);
    MarkDirty();
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.link_) return;
    Detach(collider);
    const size_t slot = collider.link_->slot;
    // The last collider moves into the freed slot and its link learns the new index. If the
    // removed collider is itself the last, its own slot is written back, so its link must still
    // exist here.
    colliders_[slot] = colliders_.back();
    colliders_[slot]->link_->slot = slot;
    colliders_.pop_back();
    collider.link_.reset();
    MarkDirty();
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.link_) return;
    body.link_ = std::make_unique<BodyLink>();
    BodyLink& link = *body.link_;
    link.world = this;
    link.tag.body = &body;
    link.slot = bodies_.size();
    bodies_.push_back(&body);
    // Colliders that were static, or belonged to a body further up, may now belong to this one.
    for (Collider* c : body.GetComponentsInChildren<Collider>(false)) {
        if (!c->link_) continue;
        c->link_->pendingAttach = true;
        // A collider may be queued more than once. Attach clears the flag, so Sync passes over the
        // repeats.
        pendingAttach_.emplace_back(c);
    }
    MarkDirty();
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (!body.link_) return;
    BodyLink& link = *body.link_;
    // Constraints hold references to the Bullet body, so they go before it does.
    if (link.rb) DestroyJointsOf(link.rb.get());
    if (link.inWorld) {
        // The velocities would be lost with the Bullet body, so they are kept on the component,
        // where the next Rebuild of a dynamic body picks them up.
        body.velocity_ = body.Velocity();
        body.angularVelocity_ = body.AngularVelocity();
        RemoveObject(link.rb.get());
        link.inWorld = false;
    }
    for (Collider* c : link.colliders) {
        ColliderLink& cl = *c->link_;
        if (cl.inWorld) RemoveObject(cl.object.get());
        cl.object.reset();
        cl.inWorld = false;
        cl.inBody = false;
        // Has to be cleared before the body's link is freed below: the later Attach calls Detach,
        // which follows this pointer into the link. At the next Sync the collider joins a body
        // further up or becomes static.
        cl.body = nullptr;
        cl.pendingAttach = true;
        pendingAttach_.emplace_back(c);
    }
    const size_t slot = link.slot;
    // The same swap with the last element as for colliders, with the link still alive in case the
    // body is the last one.
    bodies_[slot] = bodies_.back();
    bodies_[slot]->link_->slot = slot;
    bodies_.pop_back();
    body.link_.reset();
    MarkDirty();
}

// Marks the change and builds nothing yet, so several changes before a Sync cost one build. A
// collider on a body also has the body rebuilt, since its mass distribution depends on the shape.
void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (!collider.link_) return;
    collider.link_->shapeDirty = true;
    if (Rigidbody* b = collider.link_->body) b->link_->needsRebuild = true;
    MarkDirty();
}

// Sends the collider through the whole of Attach at the next Sync, which looks up its body afresh.
void PhysicsWorld::PlacementChanged(Collider& collider) {
    if (!collider.link_) return;
    collider.link_->pendingAttach = true;
    pendingAttach_.emplace_back(&collider);
    MarkDirty();
}

void PhysicsWorld::SettingsChanged(Rigidbody& body) {
    if (!body.link_) return;
    // A live body takes the new settings at once. One that waits for a rebuild gets them there, as
    // Rebuild calls ApplySettings.
    if (body.link_->rb && !body.link_->needsRebuild) {
        ApplySettings(body);
    }
}

void PhysicsWorld::CenterChanged(Rigidbody& body) {
    if (!body.link_) return;
    body.link_->needsRebuild = true;
    MarkDirty();
}

// Brings the Bullet body to its transform without waiting for the next Sync. A body that has no
// Bullet object yet, or is due for a rebuild, is left to Sync, because CheckBody needs a finished
// one.
void PhysicsWorld::FollowTransform(Rigidbody& body) {
    if (!body.link_) return;
    if (!body.link_->rb || body.link_->needsRebuild) {
        MarkDirty();
        return;
    }
    CheckBody(body);
}

// ---- placement -------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) {
    // Begins at the collider's own object and climbs. A Rigidbody that is not registered here is
    // passed over, so the collider goes to the next one above it, or to none.
    for (const SceneObject* o = &collider.Owner(); o; o = o->ParentObject()) {
        if (Rigidbody* r = o->GetComponent<Rigidbody>(); r && r->link_) return r;
    }
    return nullptr;
}

void PhysicsWorld::Attach(Collider& collider) {
    ColliderLink& link = *collider.link_;
    link.pendingAttach = false;
    // Takes the collider out of its old place first, so that it cannot sit in the world or in a
    // body's list twice.
    Detach(collider);
    link.tag = ObjectTag{};
    link.tag.collider = &collider;
    link.tag.trigger = collider.isTrigger_;
    link.tag.layer = LayerOf(collider);
    if (Rigidbody* body = FindBody(collider)) {
        link.body = body;
        body->link_->colliders.push_back(&collider);
        // The shape is left to the body's Rebuild, which comes after the attach loop in the same
        // Sync. A static collider is placed right away.
        body->link_->needsRebuild = true;
    } else {
        PlaceStatic(collider);
    }
}

void PhysicsWorld::Detach(Collider& collider) {
    ColliderLink& link = *collider.link_;
    if (link.object) {
        if (link.inWorld) RemoveObject(link.object.get());
        link.object.reset();
        link.inWorld = false;
    }
    if (Rigidbody* body = link.body) {
        BodyLink& bl = *body->link_;
        std::erase(bl.colliders, &collider);
        if (link.inBody) {
            // The body's compound or Bullet body still points at this shape, so it is parked
            // rather than freed. Rebuild empties the list once the new shape is in use.
            bl.retired.push_back(std::move(link.shape));
            link.shape = ColliderShape{};
            link.shapeDirty = true;
            link.inBody = false;
        }
        bl.needsRebuild = true;
        link.body = nullptr;
    }
}

bool PhysicsWorld::BuildShape(Collider& collider, bool attached) {
    ColliderLink& link = *collider.link_;
    ColliderShape fresh;
    fresh.forBody = attached;
    const Vector3 scale = collider.GetTransform().LossyScale();
    collider.BuildShape(fresh, scale);
    // ColliderOf and ColliderOfWrapper read this to tell which collider a part of a body's shape
    // belongs to.
    if (fresh.shape) fresh.shape->setUserPointer(&collider);
    // This frees the previous shape. A caller whose object is still in the world with that shape
    // has to hold on to it first, as CheckStatic does.
    link.shape = std::move(fresh);
    link.scale = scale;
    // Scale and source record what the shape was made from; the checks in Sync compare them to see
    // whether it is out of date.
    link.source = collider.ShapeSource();
    link.shapeDirty = false;
    return !link.shape.Empty();
}

void PhysicsWorld::PlaceStatic(Collider& collider) {
    ColliderLink& link = *collider.link_;
    // Noted before the shape is tried, so a collider whose shape comes out empty is left alone
    // until it moves or its shape changes.
    link.version = collider.GetTransform().Version();
    link.tag.kind = ObjectKind::Static;
    link.tag.body = nullptr;
    if ((link.shapeDirty || link.shape.Empty()) && !BuildShape(collider, false)) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(link.shape.shape.get());
    object->setWorldTransform(ShapePose(collider));
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (link.tag.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // The object points into the link, so the link must outlive the object's stay in the world.
    object->setUserPointer(&link.tag);
    world_->addCollisionObject(object.get(), Group, AllGroups);
    // Static objects never wake anything themselves, and a pair of two sleepers is not tested.
    object->setActivationState(ISLAND_SLEEPING);
    link.object = std::move(object);
    link.inWorld = true;
}

// Handles a static collider in three grades: a plain move sets a new pose, a new scale or source
// swaps the shape, and a new shape type replaces the whole object.
void PhysicsWorld::CheckStatic(Collider& collider) {
    ColliderLink& link = *collider.link_;
    if (link.object) CheckLayer(link.object.get(), link.tag, LayerOf(collider));
    const Transform& t = collider.GetTransform();
    const bool moved = t.Version() != link.version;
    const bool reshaped = link.shapeDirty || collider.ShapeSource() != link.source;
    if (!moved && !reshaped) return;
    link.version = t.Version();
    // A move can come from a new parent, and there may now be a body above the collider. Attach
    // then hands it over.
    if (moved && FindBody(collider)) {
        Attach(collider);
        return;
    }
    if (reshaped || ScaleDiffers(t.LossyScale(), link.scale)) {
        const int oldType = link.shape.Empty() ? -1 : link.shape.shape->getShapeType();
        // Kept alive until the end of this block, because the object goes on using it until it is
        // given the new shape or removed.
        ColliderShape old = std::move(link.shape);
        if (!BuildShape(collider, false) || !link.object || link.shape.shape->getShapeType() != oldType) {
            // Pair algorithms depend on the shape type, so a new type means a new object.
            if (link.object) {
                if (link.inWorld) RemoveObject(link.object.get());
                link.object.reset();
                link.inWorld = false;
            }
            // The shape was just built and is not dirty, so PlaceStatic uses it as it is and makes
            // a new object around it.
            if (!link.shape.Empty()) PlaceStatic(collider);
            return;
        }
        link.object->setCollisionShape(link.shape.shape.get());
    }
    if (link.object) {
        link.object->setWorldTransform(ShapePose(collider));
        // The world does not refresh the boxes of resting objects by itself here, so a moved
        // static would otherwise be found at its old place.
        world_->updateSingleAabb(link.object.get());
        // WakeTouching uses this list later in the Sync to wake bodies that were lying against the
        // collider.
        movedStatics_.push_back(link.object.get());
    }
}

// Takes the body out of the world, fits shape, centre of mass and inertia to its present
// colliders, and puts it back. The same Bullet body is reused when there is one. Joints are
// dropped first and return at the end of a Sync.
void PhysicsWorld::Rebuild(Rigidbody& body) {
    BodyLink& link = *body.link_;
    if (link.rb) DestroyJointsOf(link.rb.get());
    if (link.inWorld) {
        // Saved because ApplySettings and entering the world come before the velocities are set
        // again further down.
        body.velocity_ = body.Velocity();
        body.angularVelocity_ = body.AngularVelocity();
        RemoveObject(link.rb.get());
        link.inWorld = false;
    }
    const Transform& bodyTransform = body.GetTransform();
    const btTransform bodyPose = TransformPose(bodyTransform);
    const btTransform toBody = bodyPose.inverse();

    std::vector<Collider*> solids;
    for (Collider* c : link.colliders) {
        ColliderLink& cl = *c->link_;
        if (cl.object) {
            if (cl.inWorld) RemoveObject(cl.object.get());
            // Objects found here are those of triggers or of colliders that were static.
            // PlaceTriggers makes new ones for the triggers at the end.
            cl.object.reset();
            cl.inWorld = false;
        }
        cl.tag.trigger = c->isTrigger_;
        cl.tag.layer = LayerOf(*c);
        // A body rebuilt for a new scale needs its colliders' shapes at that scale too.
        if (ScaleDiffers(c->GetTransform().LossyScale(), cl.scale)) cl.shapeDirty = true;
        // The pose relative to the body's origin. The centre of mass is not known yet and is taken
        // off when the compound is filled.
        cl.local = toBody * ShapePose(*c);
        cl.version = c->GetTransform().Version();
        if (cl.tag.trigger) {
            if (cl.inBody) {
                // A solid collider that became a trigger: the Bullet body still uses its shape
                // until the new one is set, so the shape is parked and the trigger gets another.
                link.retired.push_back(std::move(cl.shape));
                cl.shape = ColliderShape{};
                cl.inBody = false;
                cl.shapeDirty = true;
            }
            continue;
        }
        // A shape made for a static collider is built again, as BuildShape is told which of the
        // two it is for. A collider whose shape comes out empty adds nothing to the body.
        if ((cl.shapeDirty || cl.shape.Empty() || !cl.shape.forBody) && !BuildShape(*c, true)) continue;
        solids.push_back(c);
    }

    // Centre of mass: as set, else the volume-weighted centre of the solid shapes.
    float totalVolume = 0.0f;
    btVector3 weighted(0, 0, 0);
    for (Collider* c : solids) {
        // The small floor keeps the total above zero for shapes without volume, since the shares
        // below divide by it. Volumes 1 and 3 at x 0 and x 4 put the centre at x 3, with shares
        // 0.25 and 0.75.
        const float v = std::max(c->link_->shape.volume, 1e-9f);
        totalVolume += v;
        weighted += c->link_->local.getOrigin() * v;
    }
    btVector3 com(0, 0, 0);
    if (body.centerOfMass_) {
        // The set centre is in the object's unscaled local space, while toBody and the child poses
        // carry no scale, so the scale is applied here.
        com = ToBt(Vector3::Scale(*body.centerOfMass_, bodyTransform.LossyScale()));
    } else if (totalVolume > 0.0f) {
        com = weighted / totalVolume;
    }
    link.comOffset = FromBt(com);
    link.scale = bodyTransform.LossyScale();

    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = nullptr;
    link.tag.noShape = solids.empty();
    link.innerRadius = 0.0f;
    if (solids.empty()) {
        shape = placeholder_.get();
        // Inertia is kept per unit of mass and multiplied in ApplySettings: with a mass of 5 each
        // axis here gets 0.5. A body without colliders can still be turned that way.
        link.unitInertia = btVector3(0.1f, 0.1f, 0.1f);
    } else if (solids.size() == 1 &&
               SamePose(solids[0]->link_->local, btTransform(btQuaternion::getIdentity(), com))) {
        // A single shape lying unturned on the centre of mass serves directly, without a compound.
        // This is also the one case that gives the body an inner radius, without which
        // ApplySettings leaves swept collision off.
        ColliderLink& cl = *solids[0]->link_;
        shape = cl.shape.shape.get();
        shape->calculateLocalInertia(1.0f, link.unitInertia);
        link.innerRadius = cl.shape.innerRadius;
        cl.inBody = true;
    } else {
        // Bodies with nine or more solid colliders get a bounding tree over the children; for
        // fewer, Bullet goes through them in turn.
        compound = std::make_unique<btCompoundShape>(solids.size() > 8);
        std::vector<float> shares;
        for (Collider* c : solids) {
            ColliderLink& cl = *c->link_;
            btTransform child = cl.local;
            // In Bullet a body's shape has its origin at the centre of mass, so the children are
            // shifted back by it.
            child.setOrigin(child.getOrigin() - com);
            compound->addChildShape(child, cl.shape.shape.get());
            shares.push_back(std::max(cl.shape.volume, 1e-9f) / totalVolume);
            cl.inBody = true;
        }
        link.unitInertia = CompoundInertia(*compound, shares);
        shape = compound.get();
    }

    if (!link.rb) {
        // The mass of 1 is a start value that ApplySettings replaces. There is no motion state, as
        // poses are passed to and fro directly.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, link.unitInertia);
        link.rb = std::make_unique<btRigidBody>(info);
        link.rb->setUserPointer(&link.tag);
    } else {
        link.rb->setCollisionShape(shape);
    }
    // The old compound and the parked shapes are let go here, now that the Bullet body points at
    // the new shape.
    link.compound = std::move(compound);
    link.retired.clear();
    link.tag.layer = LayerOf(body);

    btRigidBody& rb = *link.rb;
    rb.setCenterOfMassTransform(bodyPose * btTransform(btQuaternion::getIdentity(), com));
    link.needsRebuild = false;
    // Comes before addRigidBody, which reads the flags to decide whether the body joins the list
    // of moving ones and whether it takes the world's gravity.
    ApplySettings(body);
    world_->addRigidBody(&rb, Group, AllGroups);
    link.inWorld = true;
    if (!body.isKinematic_) {
        // Saved speed is dropped on axes whose factor is zero, so a locked axis starts at rest.
        rb.setLinearVelocity(ToBt(body.velocity_ * body.LinearFactor()));
        rb.setAngularVelocity(ToBt(body.angularVelocity_ * body.AngularFactor()));
    }
    // Applied once and then zeroed, so that a later rebuild does not push the body again.
    if (body.pendingForce_ != Vector3::zero()) rb.applyCentralForce(ToBt(body.pendingForce_));
    if (body.pendingTorque_ != Vector3::zero()) rb.applyTorque(ToBt(body.pendingTorque_));
    body.pendingForce_ = body.pendingTorque_ = Vector3::zero();

    // Both ends of the interpolation are set to the present pose, or the body would be drawn
    // sliding from where it was before.
    link.position = link.prevPosition = bodyTransform.Position();
    link.rotation = link.prevRotation = bodyTransform.Rotation();
    link.version = bodyTransform.Version();
    PlaceTriggers(body);
}

// Gives the body's triggers objects of their own that ride along with it. Rebuild has removed the
// earlier objects by now, which this relies on, since storing a new one frees whatever the link
// held.
void PhysicsWorld::PlaceTriggers(Rigidbody& body) {
    BodyLink& link = *body.link_;
    for (Collider* c : link.colliders) {
        ColliderLink& cl = *c->link_;
        if (!cl.tag.trigger) continue;
        if ((cl.shapeDirty || cl.shape.Empty()) && !BuildShape(*c, true)) continue;
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(cl.shape.shape.get());
        object->setWorldTransform(TransformPose(body.GetTransform()) * cl.local);
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                  btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // With the body in the tag, KindsInteract keeps the trigger from reporting the solid
        // colliders of its own body.
        cl.tag.body = &body;
        cl.tag.kind = link.tag.kind;
        object->setUserPointer(&cl.tag);
        world_->addCollisionObject(object.get(), Group, AllGroups);
        // A pair of two sleepers is not tested, so a trigger that stays awake goes on noticing
        // bodies that have come to rest inside it.
        object->forceActivationState(DISABLE_DEACTIVATION);
        cl.object = std::move(object);
        cl.inWorld = true;
    }
}

void PhysicsWorld::ApplySettings(Rigidbody& body) {
    BodyLink& link = *body.link_;
    btRigidBody& rb = *link.rb;
    const bool kinematic = body.isKinematic_;
    link.tag.kind = kinematic ? ObjectKind::Kinematic : ObjectKind::Dynamic;
    // Triggers on the body carry the same kind, as the pair check reads each object's own tag.
    for (Collider* c : link.colliders) c->link_->tag.kind = link.tag.kind;

    int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) {
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        // The floor matters because Bullet takes a mass of zero to mean static.
        const float mass = std::max(body.mass_, 1e-7f);
        rb.setMassProps(mass, link.unitInertia * mass);
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    // A zero mass marks a Bullet body static, which would drop a kinematic body out of the list of
    // moving bodies for good; kinematic bodies stay in it, so they can turn dynamic in place.
    flags &= ~btCollisionObject::CF_STATIC_OBJECT;
    // Set after setMassProps, which changes the static flag by itself; the other way round its
    // choice would stand.
    rb.setCollisionFlags(flags);
    // The world-space inertia is derived from the local one, so it has to be refreshed after the
    // mass changes.
    rb.updateInertiaTensor();

    if (body.useGravity_ && !kinematic) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(gravity_));
    } else {
        // The flag stops Bullet from giving the body the world's gravity when that changes or when
        // the body is added again.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    // Drag is applied in DynamicsWorld::predictUnconstraintMotion, and Bullet's own damping would
    // slow the body a second time.
    rb.setDamping(0.0f, 0.0f);
    rb.setLinearFactor(ToBt(body.LinearFactor()));
    rb.setAngularFactor(ToBt(body.AngularFactor()));
    rb.setSleepingThresholds(SleepLinearSpeed, SleepAngularSpeed);

    const float r = kinematic ? 0.0f : link.innerRadius;
    const bool continuous = body.detection_ == tb::CollisionDetectionMode::Continuous;
    // The threshold is the distance per step beyond which Bullet sweeps the body. An inner radius
    // of 0.2 gives 0.05 for continuous and 0.2 otherwise, with a swept sphere of 0.18. Zero turns
    // sweeping off, as for kinematic bodies and compounds.
    rb.setCcdMotionThreshold(r > 0.0f ? (continuous ? 0.25f * r : r) : 0.0f);
    rb.setCcdSweptSphereRadius(0.9f * r);

    if (kinematic) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // A body that was kinematic still holds the state that forbids sleep, and Bullet's
        // ordinary setter does not leave that state, so it is forced out.
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
}

// Carries changes made in the scene over to a body that already exists in Bullet. Wherever Rebuild
// is called it returns at once, because Rebuild has then refreshed everything the remaining lines
// would look at.
void PhysicsWorld::CheckBody(Rigidbody& body) {
    BodyLink& link = *body.link_;
    btRigidBody& rb = *link.rb;
    CheckLayer(&rb, link.tag, LayerOf(body));
    Transform& t = body.GetTransform();
    const bool kinematic = body.isKinematic_;
    // Poses written by WriteBack and Interpolate have their versions recorded, so a difference
    // here means that something else moved the object.
    if (t.Version() != link.version) {
        if (ScaleDiffers(t.LossyScale(), link.scale)) {
            Rebuild(body);
            return;
        }
        const btTransform pose =
            TransformPose(t) * btTransform(btQuaternion::getIdentity(), ToBt(link.comOffset));
        if (kinematic) {
            // Bullet derives a kinematic body's velocity from where it was to where it is now.
            rb.setWorldTransform(pose);
        } else {
            rb.setCenterOfMassTransform(pose);
            rb.activate(true);
            // Both ends jump together, so Interpolate does not draw the body sweeping across the
            // distance it was moved.
            link.position = link.prevPosition = t.Position();
            link.rotation = link.prevRotation = t.Rotation();
        }
        link.version = t.Version();
        world_->updateSingleAabb(&rb);
        // Triggers are objects of their own in Bullet and would stay behind without this.
        FollowBody(body);
    }
    if (link.movePosition || link.moveRotation) {
        // Whichever half was not asked for keeps its present value. The request stays set until
        // WriteBack, so several Syncs before a step lead to the same target.
        const Vector3 p = link.movePosition.value_or(body.Position());
        const Quaternion q = link.moveRotation.value_or(body.Rotation());
        // Bullet is given the pose of the centre of mass, so the offset is added in the body's own
        // frame.
        const btTransform pose = ToBt(p, q) * btTransform(btQuaternion::getIdentity(), ToBt(link.comOffset));
        if (kinematic) {
            rb.setWorldTransform(pose);
        } else {
            rb.setCenterOfMassTransform(pose);
            rb.activate(true);
        }
        world_->updateSingleAabb(&rb);
    }
    // Colliders on child objects: a new scale or a new place on the body means a new body shape.
    const btTransform bodyPose = TransformPose(t);
    for (Collider* c : link.colliders) {
        ColliderLink& cl = *c->link_;
        if (cl.object) CheckLayer(cl.object.get(), cl.tag, LayerOf(*c));
        const Transform& ct = c->GetTransform();
        const bool reshaped = cl.shapeDirty || c->ShapeSource() != cl.source;
        if (ct.Version() == cl.version && !reshaped) continue;
        cl.version = ct.Version();
        if (reshaped || ScaleDiffers(ct.LossyScale(), cl.scale)) {
            cl.shapeDirty = true;
            Rebuild(body);
            return;
        }
        // A collider on the body's own object cannot shift relative to it.
        if (&ct == &t) continue;
        const btTransform local = bodyPose.inverse() * ShapePose(*c);
        // A new version need not mean a new place on the body: a child carried along by its parent
        // comes out the same here.
        if (SamePose(local, cl.local)) continue;
        if (cl.tag.trigger) {
            // A trigger has no part in the body's shape or mass, so moving its object is enough.
            cl.local = local;
            if (cl.object) cl.object->setWorldTransform(bodyPose * local);
        } else {
            Rebuild(body);
            return;
        }
    }
}

void PhysicsWorld::FollowBody(Rigidbody& body) {
    BodyLink& link = *body.link_;
    const btTransform bodyPose = TransformPose(body.GetTransform());
    for (Collider* c : link.colliders) {
        ColliderLink& cl = *c->link_;
        if (cl.object) cl.object->setWorldTransform(bodyPose * cl.local);
    }
}

void PhysicsWorld::CheckLayer(btCollisionObject* object, ObjectTag& tag, int layer) {
    if (tag.layer == layer) return;
    const int old = tag.layer;
    // Written before Readd, as the filter reads the layer from the tag when the pairs form again.
    tag.layer = layer;
    // Two layers with equal rows meet the same others, so the present pairs still hold and the
    // object need not enter again.
    if (layerMatrix_[static_cast<size_t>(old)] != layerMatrix_[static_cast<size_t>(layer)]) Readd(object);
}

void PhysicsWorld::Readd(btCollisionObject* object) {
    // The broad phase only asks its filter when a pair first forms, so pairs that a new layer
    // allows or forbids need the object to enter afresh.
    WakeContacts(object);
    if (btRigidBody* rb = btRigidBody::upcast(object)) {
        world_->removeRigidBody(rb);
        world_->addRigidBody(rb, Group, AllGroups);
        if (!rb->isStaticOrKinematicObject()) rb->activate(true);
    } else {
        // Carried across the re-entry, so that static colliders go on sleeping and triggers stay
        // awake.
        const int state = object->getActivationState();
        world_->removeCollisionObject(object);
        world_->addCollisionObject(object, Group, AllGroups);
        object->forceActivationState(state);
    }
}

// Wakes what shares a contact with the object, so that it can react to the object leaving or
// changing. Bullet ignores this call for static and kinematic objects, since it is not forced.
void PhysicsWorld::WakeContacts(const btCollisionObject* object) {
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getBody0() == object) const_cast<btCollisionObject*>(m->getBody1())->activate();
        if (m->getBody1() == object) const_cast<btCollisionObject*>(m->getBody0())->activate();
    }
}

void PhysicsWorld::RemoveObject(btCollisionObject* object) {
    // Done while the contacts still exist, as they go when the object does. A box lying on a
    // removed floor would otherwise sleep on in mid-air.
    WakeContacts(object);
    if (btRigidBody* rb = btRigidBody::upcast(object)) {
        world_->removeRigidBody(rb);
    } else {
        world_->removeCollisionObject(object);
    }
}

void PhysicsWorld::OptimizeStaticTree() {
    btDbvt& statics = broadphase_->m_sets[btDbvtBroadphase::FIXED_SET];
    // Rebuilding the tree is worth its cost after enough has changed: with 200 leaves last time it
    // waits for 20 to come or go, and with 30 for 8.
    if (std::abs(statics.m_leaves - optimizedStatics_) < std::max(8, optimizedStatics_ / 10)) return;
    statics.optimizeTopDown();
    optimizedStatics_ = statics.m_leaves;
}

void PhysicsWorld::WakeTouching() {
    if (movedStatics_.empty()) return;
    // Sorted for the binary searches below, which run twice for each manifold.
    std::sort(movedStatics_.begin(), movedStatics_.end());
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        const bool movedA = std::binary_search(movedStatics_.begin(), movedStatics_.end(), a);
        const bool movedB = std::binary_search(movedStatics_.begin(), movedStatics_.end(), b);
        if (movedA) const_cast<btCollisionObject*>(b)->activate();
        if (movedB) const_cast<btCollisionObject*>(a)->activate();
    }
    movedStatics_.clear();
}

// ---- stepping --------------------------------------------------------------------------------

void PhysicsWorld::Sync() {
    while (!pendingAttach_.empty()) {
        // The queue is moved out first, so whatever gets queued during the loop lands in a fresh
        // list and is taken up by the next round.
        std::vector<Ref<Collider>> batch = std::move(pendingAttach_);
        pendingAttach_.clear();
        for (const Ref<Collider>& ref : batch) {
            Collider* c = ref.Get();
            // The collider may be gone, unregistered or already attached through an earlier entry
            // in the queue.
            if (c && c->link_ && c->link_->pendingAttach) Attach(*c);
        }
    }
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& b = *bodies_[i];
        // A body without a Bullet object must have needsRebuild set, because CheckBody uses that
        // object without a test.
        if (b.link_->needsRebuild) {
            Rebuild(b);
        } else {
            CheckBody(b);
        }
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        // Colliders on a body were looked at by CheckBody above.
        if (!c.link_->body && !c.link_->pendingAttach) CheckStatic(c);
    }
    // A static collider moved under a body joins it now, not a step later.
    for (Rigidbody* b : bodies_) {
        if (b->link_->needsRebuild) Rebuild(*b);
    }
    // Joints go in once both their bodies are there (and come back when a body does).
    for (Joint* j : joints_) {
        if (!j->link_->constraint) CreateJoint(*j);
    }
    // Comes after all placing and moving, so the list of moved statics is complete.
    WakeTouching();
    OptimizeStaticTree();
    lastSyncFrame_ = Time::frameCount();
    dirty_ = false;
}

// The first query in a frame syncs in any case, to pick up moved transforms. Later ones in that
// frame sync again if something was marked dirty since.
void PhysicsWorld::SyncForQuery() {
    if (dirty_ || Time::frameCount() != lastSyncFrame_) Sync();
}

void PhysicsWorld::Step(float dt) {
    // The negated test also turns away NaN.
    if (!(dt > 0.0f)) return;
    for (Rigidbody* b : bodies_) {
        BodyLink& link = *b->link_;
        // The last step's result becomes the start of the next interpolation, even for bodies that
        // then do not move.
        link.prevPosition = link.position;
        link.prevRotation = link.rotation;
    }
    // With zero sub-steps Bullet takes a single step of exactly dt and keeps no leftover time of
    // its own, so the caller decides the step length.
    world_->stepSimulation(dt, 0, dt);
    for (Joint* j : joints_) {
        if (j->link_->constraint) j->AfterStep();
    }
    for (Rigidbody* b : bodies_) {
        if (b->link_->inWorld) WriteBack(*b);
    }
    // Contacts (and the boxes queries use) as the step left things; the next step reuses them.
    world_->DetectContacts();
    OptimizeStaticTree();
}

void PhysicsWorld::WriteBack(Rigidbody& body) {
    BodyLink& link = *body.link_;
    btRigidBody& rb = *link.rb;
    // A kinematic body's transform leads unless a move was requested. A dynamic body that sleeps
    // has not moved, and skipping it spares the transform a new version.
    const bool moved = body.isKinematic_ ? (link.movePosition || link.moveRotation) : rb.isActive();
    link.movePosition.reset();
    link.moveRotation.reset();
    if (!moved) return;
    const btTransform& com = rb.getCenterOfMassTransform();
    const Quaternion rotation = FromBt(com.getRotation());
    // Bullet tracks the centre of mass, so the turned offset is taken off to find the origin: a
    // centre at (5, 0, 0) with offset (1, 0, 0) and no rotation gives (4, 0, 0).
    const Vector3 position = FromBt(com.getOrigin()) - rotation * link.comOffset;
    link.position = position;
    link.rotation = rotation;
    body.GetTransform().SetPositionAndRotation(position, rotation);
    // The write above changed the transform's version. Recording it keeps the next CheckBody from
    // taking this for a move made by game code.
    RecordVersions(body);
    FollowBody(body);
}

void PhysicsWorld::RecordVersions(Rigidbody& body) {
    BodyLink& link = *body.link_;
    link.version = body.GetTransform().Version();
    // Colliders on child objects moved along with the body, so their versions are noted too.
    for (Collider* c : link.colliders) c->link_->version = c->GetTransform().Version();
}

void PhysicsWorld::Interpolate(float alpha) {
    for (Rigidbody* b : bodies_) {
        BodyLink& link = *b->link_;
        if (!link.inWorld || b->isKinematic_ || b->interpolation_ != RigidbodyInterpolation::Interpolate)
            continue;
        Transform& t = b->GetTransform();
        // Moved by game code since the step: the next step takes it from there.
        if (t.Version() != link.version) continue;
        // An alpha of 0 shows the pose before the last step and 1 the pose after it; 0.25 lies a
        // quarter of the way.
        t.SetPositionAndRotation(Vector3::Lerp(link.prevPosition, link.position, alpha),
                                 Quaternion::Slerp(link.prevRotation, link.rotation, alpha));
        // The blended pose is for display. Left unrecorded, it would look like a move at the next
        // Sync and pull the Bullet body back to it.
        RecordVersions(*b);
    }
}

// ---- settings --------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(Vector3 gravity) {
    // Compared before gravity_ is overwritten, so setting the same value again does not wake
    // sleeping bodies.
    const bool changed = (gravity - gravity_).SqrMagnitude() > 1e-12f;
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    if (!changed) return;
    // Bullet only hands the new gravity to awake bodies; sleeping ones would keep the old one.
    for (Rigidbody* b : bodies_) {
        BodyLink& link = *b->link_;
        if (!link.rb || b->isKinematic_ || !b->useGravity_) continue;
        link.rb->setGravity(ToBt(gravity));
        if (link.inWorld) link.rb->activate(true);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // Layers out of range collide with nothing, and the check keeps the index and the shift within
    // bounds.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layerMatrix_[static_cast<size_t>(a)] >> b & 1u) != 0;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        LogError("Physics layers are 0 to 31; ignoring a collision setting for layers ", a, " and ", b);
        return;
    }
    // Stops here when nothing changes, as re-adding the objects below is costly.
    if (LayersCollide(a, b) == collide) return;
    const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    if (collide) {
        // Both rows are written to keep the matrix symmetric, because the filter reads just one
        // side's row. Layers 3 and 5 use bit 5 of row 3 and bit 3 of row 5.
        layerMatrix_[ua] |= 1u << b;
        layerMatrix_[ub] |= 1u << a;
    } else {
        layerMatrix_[ua] &= ~(1u << b);
        layerMatrix_[ub] &= ~(1u << a);
    }
    for (Rigidbody* body : bodies_) {
        BodyLink& link = *body->link_;
        if (link.inWorld && (link.tag.layer == a || link.tag.layer == b)) Readd(link.rb.get());
    }
    for (Collider* c : colliders_) {
        ColliderLink& link = *c->link_;
        // Solid colliders of a body have no object of their own and inWorld is false for them;
        // they came back with their body in the loop above.
        if (link.inWorld && (link.tag.layer == a || link.tag.layer == b)) Readd(link.object.get());
    }
}

// ---- queries ---------------------------------------------------------------------------------

namespace {

// Infinite rays end just past the far corner of everything in the world, which keeps hit
// distances as precise as the scene's own size allows.
float RayLength(btBroadphaseInterface& broadphase, const btVector3& origin, float maxDistance) {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    // Takes the farthest of the eight corners of the world's bounds. With bounds from -10 to 10
    // and a ray from the middle that is about 17.3, so the ray ends at 18.3. A finite distance
    // longer than this is cut too, which loses no hits.
    float reach = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const btVector3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(),
                               (i & 4) ? hi.z() : lo.z());
        reach = std::max(reach, (corner - origin).length());
    }
    reach += 1.0f;
    return std::isfinite(maxDistance) ? std::min(maxDistance, reach) : reach;
}

RaycastHit MakeHit(const ShapeHit& s, const Ray& ray) {
    RaycastHit hit;
    hit.distance = s.distance;
    hit.point = ray.GetPoint(s.distance);
    hit.normal = FromBt(s.normal).Normalized();
    hit.triangleIndex = s.triangle;
    hit.collider = s.collider;
    Rigidbody* body = s.collider->AttachedRigidbody();
    hit.rigidbody = body;
    // A hit on a body reports the body's transform, even when the collider sits on a child object.
    hit.transform = body ? &body->GetTransform() : &s.collider->GetTransform();
    // Comes last because it reads the point, normal, triangle and collider set above.
    FillTextureCoord(hit);
    return hit;
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t mask, bool hitTriggers,
                           RaycastHit* hit) {
    SyncForQuery();
    // Negated so that a NaN distance is refused along with zero and negative ones.
    if (!(maxDistance > 0.0f) || ray.direction == Vector3::zero()) return false;
    const btVector3 origin = ToBt(ray.origin);
    // The flag before rayStack_ chooses between the nearest hit, as here, and the full list that
    // RaycastAll asks for.
    RayCaster caster(origin, ToBt(ray.direction), RayLength(*broadphase_, origin, maxDistance), mask,
                     hitTriggers, false, rayStack_);
    caster.Run(*broadphase_);
    if (!caster.HasHit()) return false;
    if (hit) *hit = MakeHit(caster.Nearest(), ray);
    return true;
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t mask, bool hitTriggers,
                              std::vector<RaycastHit>& out) {
    out.clear();
    SyncForQuery();
    if (!(maxDistance > 0.0f) || ray.direction == Vector3::zero()) return;
    const btVector3 origin = ToBt(ray.origin);
    RayCaster caster(origin, ToBt(ray.direction), RayLength(*broadphase_, origin, maxDistance), mask,
                     hitTriggers, true, rayStack_);
    caster.Run(*broadphase_);
    std::vector<ShapeHit>& hits = caster.All();
    // Puts the nearest hit first for the caller.
    std::sort(hits.begin(), hits.end(),
              [](const ShapeHit& a, const ShapeHit& b) { return a.distance < b.distance; });
    out.reserve(hits.size());
    for (const ShapeHit& h : hits) out.push_back(MakeHit(h, ray));
}

namespace {

// Bit n of the mask stands for layer n, so a mask of 5 admits layers 0 and 2. The & 31 keeps the
// shift within the mask's width.
bool Admits(const Collider* collider, uint32_t mask) {
    return collider && (mask >> (collider->Owner().Layer() & 31) & 1u) != 0;
}

// For a part of a compound the innermost wrapper holds the child shape, whose pointer names the
// collider. The climb to the parents and then the object's tag serve shapes that carry no pointer.
const Collider* ColliderOfWrapper(const btCollisionObjectWrapper* wrap) {
    for (const btCollisionObjectWrapper* w = wrap; w; w = w->m_parent) {
        if (const void* p = w->getCollisionShape()->getUserPointer()) return static_cast<const Collider*>(p);
    }
    const auto* tag = static_cast<const ObjectTag*>(wrap->getCollisionObject()->getUserPointer());
    return tag ? tag->collider : nullptr;
}

// Refuses objects without a tag and bodies without solid colliders. The layer mask is left to the
// single results, because the colliders of one body can be on different layers.
bool QueryAdmitsObject(const btBroadphaseProxy* proxy, bool hitTriggers) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* tag = object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
    return tag && !tag->noShape && (hitTriggers || !tag->trigger);
}

// Keeps the nearest accepted hit of a swept shape. A result is refused by handing back the closest
// fraction as it was, so Bullet goes on looking.
struct SweepNearest : btCollisionWorld::ConvexResultCallback {
    SweepNearest(uint32_t mask, bool hitTriggers) : mask(mask), hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryAdmitsObject(proxy, hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Shapes the sphere already overlaps where it starts are not hits.
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        // Bullet passes a compound's child number in the same field as a mesh's triangle number,
        // so what it means depends on the shape; this is sorted out below.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, child);
        if (!Admits(c, mask)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = c;
        // Despite the field's name, a convex sweep reports this point in world space, so it needs
        // no transform.
        point = r.m_hitPointLocal;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const auto* tag = static_cast<const ObjectTag*>(r.m_hitCollisionObject->getUserPointer());
        // Kept as a triangle number just for objects with a collider of their own and a plain
        // shape; for a body or a compound it would be a child number.
        triangle =
            tag && tag->collider && !r.m_hitCollisionObject->getCollisionShape()->isCompound() ? child : -1;
        return r.m_hitFraction;
    }

    uint32_t mask;
    bool hitTriggers;
    Collider* collider = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    int triangle = -1;
};

// Gathers the colliders that touch the probe. The return value is not used to narrow the search,
// so all contacts come by.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* probe, uint32_t mask, bool hitTriggers,
                     std::vector<Collider*>& out)
        : probe(probe), mask(mask), hitTriggers(hitTriggers), out(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryAdmitsObject(proxy, hitTriggers);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance means a gap: Bullet also reports points that are merely close.
        if (cp.getDistance() > 0.0f) return 0;
        const btCollisionObjectWrapper* other = a->getCollisionObject() == probe ? b : a;
        auto* c = const_cast<Collider*>(ColliderOfWrapper(other));
        // A collider can touch the probe at several points, or with several triangles, and is
        // listed once.
        if (Admits(c, mask) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return 0;
    }

    const btCollisionObject* probe;
    uint32_t mask;
    bool hitTriggers;
    std::vector<Collider*>& out;
};

}  // namespace

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, uint32_t mask,
                              bool hitTriggers, RaycastHit* hit) {
    SyncForQuery();
    if (!(maxDistance > 0.0f) || !(radius > 0.0f) || ray.direction == Vector3::zero()) return false;
    const btVector3 origin = ToBt(ray.origin);
    const float length = RayLength(*broadphase_, origin, maxDistance);
    btSphereShape sphere(radius);
    SweepNearest nearest(mask, hitTriggers);
    const btTransform from(btQuaternion::getIdentity(), origin);
    // The sweep covers exactly the length used below to turn a hit fraction back into a distance.
    const btTransform to(btQuaternion::getIdentity(), origin + ToBt(ray.direction) * length);
    world_->convexSweepTest(&sphere, from, to, nearest);
    if (!nearest.collider) return false;
    if (hit) {
        // The distance is how far the sphere's centre travelled: a fraction of 0.25 on a sweep of
        // 40 gives 10.
        ShapeHit s{nearest.collider, nearest.m_closestHitFraction * length, nearest.normal, nearest.triangle};
        *hit = MakeHit(s, ray);
        // MakeHit put the point on the ray, where the centre stopped. The place of touch replaces
        // it, and the texture coordinate is worked out again from there.
        hit->point = FromBt(nearest.point);
        FillTextureCoord(*hit);
    }
    return true;
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t mask, bool hitTriggers,
                                 std::vector<Collider*>& out) {
    out.clear();
    SyncForQuery();
    // A radius of zero is allowed and tests a tiny sphere, while negative and NaN radii find
    // nothing.
    if (!(radius >= 0.0f)) return;
    btSphereShape sphere(std::max(radius, 1e-6f));
    // The probe stays out of the world; contactTest checks it against the objects there, so it
    // leaves no pairs or contacts behind.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(&probe, mask, hitTriggers, out);
    world_->contactTest(&probe, collector);
}

// ---- lookups ---------------------------------------------------------------------------------

const ObjectTag* PhysicsWorld::TagOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

// Names the collider behind a hit. Static colliders and triggers have it in their tag; for a body
// it comes from the compound's child, or from the shape itself when there is no compound. Null for
// an untagged object, a child number out of range, or a body with the placeholder shape.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    const ObjectTag* tag = TagOf(object);
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

btTransform PhysicsWorld::ShapePose(const Collider& collider) {
    const Transform& t = collider.GetTransform();
    // The centre goes through the whole transform, scale included, while the pose itself carries
    // none; the scale is built into the shape instead.
    return ToBt(t.TransformPoint(collider.ShapeCenter()), t.Rotation());
}

}  // namespace tb::detail
