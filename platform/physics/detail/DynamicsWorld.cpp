/*
 * Runs a physics step in Bullet's order, with its own damping, spin cap, contact reuse and bounce
 * for swept bodies put in. internalSingleStepSimulation compares a digest of the world with the
 * one DetectContacts stored, and looks for contacts again when they differ. A step clears the
 * stored result's flag, so the caller has to run DetectContacts after a step for the next one to
 * reuse it. Adding and removing objects changes a counter in that digest, and a removal first
 * drops the predictive contacts that point at the leaving object.
 */
#include "platform/physics/detail/DynamicsWorld.h"

#include <cstring>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/ContactMaterials.h"
#include "platform/physics/detail/ObjectTag.h"

namespace tb::detail {

namespace {

// Null when the Bullet body has no tag; such a body gets no drag and no spin cap from the code
// below.
const Rigidbody* BodyOf(const btRigidBody* rb) {
    const auto* tag = static_cast<const ObjectTag*>(rb->getUserPointer());
    return tag ? tag->body : nullptr;
}

// Shortens the vector to the cap and keeps its axis: a spin of (0, 6, 8) has a squared length of
// 100, so a cap of 5 gives the factor 0.5 and leaves (0, 3, 4).
void CapSpin(btRigidBody* rb, float maxSpeed) {
    const btVector3& w = rb->getAngularVelocity();
    const btScalar speed2 = w.length2();
    if (speed2 > maxSpeed * maxSpeed && speed2 > 0) rb->setAngularVelocity(w * (maxSpeed / btSqrt(speed2)));
}

// The running hash is stirred into itself with each value, so the order of values matters as well
// as the values.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// Takes the exact four bytes, so btScalar must be a single float here. The result is widened to
// let callers shift it by 32.
uint64_t Bits(btScalar f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

uint64_t DynamicsWorld::Signature() const {
    // The epoch tells apart two worlds that look alike, such as after an object left and another
    // came in at the same address and pose.
    uint64_t h = Mix(epoch_, static_cast<uint64_t>(m_collisionObjects.size()));
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        const btCollisionObject* o = m_collisionObjects[i];
        const btTransform& t = o->getWorldTransform();
        const btVector3& p = t.getOrigin();
        h = Mix(h, Bits(p.x()) << 32 | Bits(p.y()));
        h = Mix(h, Bits(p.z()));
        for (int r = 0; r < 3; ++r) {
            const btVector3& row = t.getBasis()[r];
            h = Mix(h, Bits(row.x()) << 32 | Bits(row.y()));
            h = Mix(h, Bits(row.z()));
        }
        // The shape counts by its address: a swapped shape shows up in the digest, while one
        // edited in place does not.
        h = Mix(h, reinterpret_cast<uintptr_t>(o->getCollisionShape()));
        h = Mix(h, static_cast<uint64_t>(o->getActivationState()) << 32 |
                       static_cast<uint32_t>(o->getCollisionFlags()));
    }
    return h;
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    ++epoch_;
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    ++epoch_;
    ForgetPredictiveContacts(object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DynamicsWorld::ForgetPredictiveContacts(const btCollisionObject* object) {
    // Runs from the back because removeAtIndex fills the gap with the last element, which has been
    // checked by then.
    for (int i = m_predictiveManifolds.size() - 1; i >= 0; --i) {
        btPersistentManifold* m = m_predictiveManifolds[i];
        if (m->getBody0() != object && m->getBody1() != object) continue;
        getDispatcher()->releaseManifold(m);
        m_predictiveManifolds.removeAtIndex(i);
    }
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    ++epoch_;
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    ++epoch_;
    // Bullet's own removeRigidBody reaches the collision world's removal directly, not the
    // override above.
    ForgetPredictiveContacts(body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::DetectContacts() {
    btDispatcher* dispatcher = getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // Pairs that will not be tested (both asleep) keep what they had.
        if ((!a->hasContactResponse() || !b->hasContactResponse()) && dispatcher->needsCollision(a, b)) {
            m->clearManifold();
        }
    }
    performDiscreteCollisionDetection();
    // Taken from the state the contacts were found in, so a later change of pose, shape, flags or
    // activation makes the digests differ.
    detectedSignature_ = Signature();
    detected_ = true;
}

void DynamicsWorld::internalSingleStepSimulation(btScalar timeStep) {
    // The same sequence as Bullet's own, with collision detection skipped when the last one still
    // holds. Checked first: damping below changes velocities, which bumps the change counters.
    const bool fresh = detected_ && Signature() == detectedSignature_;
    if (m_internalPreTickCallback) (*m_internalPreTickCallback)(this, timeStep);
    predictUnconstraintMotion(timeStep);
    btDispatcherInfo& info = getDispatchInfo();
    info.m_timeStep = timeStep;
    info.m_stepCount = 0;
    info.m_debugDraw = getDebugDrawer();
    createPredictiveContacts(timeStep);
    // When skipped, the solver works on the manifolds the last DetectContacts left behind.
    if (!fresh) DetectContacts();
    calculateSimulationIslands();
    getSolverInfo().m_timeStep = timeStep;
    solveConstraints(getSolverInfo());
    integrateTransforms(timeStep);
    updateActions(timeStep);
    updateActivationState(timeStep);
    // The poses have moved on, so those contacts are spent. Without this the next step could take
    // them for current.
    detected_ = false;
    if (m_internalTickCallback) (*m_internalTickCallback)(this, timeStep);
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* rb = m_nonStaticRigidBodies[i];
        if (rb->isStaticOrKinematicObject()) continue;
        if (const Rigidbody* body = BodyOf(rb); body && rb->isActive()) {
            // Dividing cannot turn the velocity round, however strong the drag: with drag 2 and a
            // step of 0.02 the divisor is 1.04 and a speed of 10 becomes about 9.6.
            rb->setLinearVelocity(rb->getLinearVelocity() / (1.0f + body->Drag() * timeStep));
            rb->setAngularVelocity(rb->getAngularVelocity() / (1.0f + body->AngularDrag() * timeStep));
            CapSpin(rb, body->MaxAngularVelocity());
        }
        rb->predictIntegratedTransform(timeStep, rb->getInterpolationWorldTransform());
    }
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* rb = m_nonStaticRigidBodies[i];
        if (rb->isStaticOrKinematicObject() || !rb->isActive()) continue;
        // The solver may have added spin since the first cap, and the base call below turns that
        // spin into a new orientation.
        if (const Rigidbody* body = BodyOf(rb)) CapSpin(rb, body->MaxAngularVelocity());
    }
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    // Runs after the poses are final, so the bounce changes velocities now and shows as movement
    // from the next step on.
    ApplySpeculativeBounce();
}

void DynamicsWorld::ApplySpeculativeBounce() {
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        const btPersistentManifold* m = m_predictiveManifolds[i];
        btRigidBody* a = btRigidBody::upcast(const_cast<btCollisionObject*>(m->getBody0()));
        btRigidBody* b = btRigidBody::upcast(const_cast<btCollisionObject*>(m->getBody1()));
        const float e = CombinedBounciness(m->getBody0(), m->getBody1());
        if (e <= 0.0f) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // A point the solver did not push on took away no speed, so there is nothing to give
            // back. With a bounciness of 0.5, an impulse of 4 returns 2.
            if (pt.m_appliedImpulse <= 0.0f) continue;
            // The impulse that stopped the approach, given back in the bounce's share (a
            // speculative point's normal faces into A, the swept body).
            const btVector3 impulse = -pt.m_normalWorldOnB * (pt.m_appliedImpulse * e);
            const btVector3& at = pt.getPositionWorldOnB();
            // upcast gives null for plain collision objects such as static colliders, so just the
            // dynamic side of the pair is pushed.
            if (a && !a->isStaticOrKinematicObject())
                a->applyImpulse(impulse, at - a->getCenterOfMassPosition());
            if (b && !b->isStaticOrKinematicObject())
                b->applyImpulse(-impulse, at - b->getCenterOfMassPosition());
        }
    }
}

}  // namespace tb::detail
