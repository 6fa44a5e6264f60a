#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>

namespace tb::detail {

// Bullet's discrete world with three changes.
//  - Damping: Bullet damps by v·(1 − d)^dt, which loses all precision in single floats for the
//    strong drags toys use, so its own damping stays zero and each dynamic body is damped by
//    v / (1 + drag·dt) at the same point of the step (before forces and contacts). The angular
//    speed is capped before and after the solver.
//  - Contacts are found at the end of each step (DetectContacts), so notifications describe the
//    poses the step produced. Bullet would find them again at the start of the next step; that
//    is skipped when nothing that collision detection reads has changed since.
//  - Trigger manifolds are emptied before each detection: Bullet keeps old points of a manifold
//    while they move along its normal, which for a ball inside a box trigger would keep reporting
//    an overlap long after the ball left.
// And one mend: an object leaving the world takes its predictive contacts with it. Bullet keeps a
// fast body's swept contacts until the next step and only the pair cache's contacts go with an
// object, so a pin taken away after a ball's swept hit left a contact naming freed memory, which
// the next removal's wake-up and the island builder then read.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void DetectContacts();

    using btDiscreteDynamicsWorld::addRigidBody;
    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

protected:
    void internalSingleStepSimulation(btScalar timeStep) override;
    void predictUnconstraintMotion(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

private:
    // Bullet meets a swept body's contact within a step with a speculative contact point that
    // takes away the approach and gives no bounce (its restitution is zero), so a fast ball
    // landed nearly dead; the bounce of the two materials is given back after the step.
    void ApplySpeculativeBounce();

    // A digest of what collision detection depends on: which objects there are, and each one's
    // pose, shape, flags and activation.
    uint64_t Signature() const;
    void ForgetPredictiveContacts(const btCollisionObject* object);

    uint64_t epoch_ = 0;  // counts objects entering and leaving
    uint64_t detectedSignature_ = 0;
    bool detected_ = false;
};

}  // namespace tb::detail
