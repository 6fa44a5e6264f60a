#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

class btBroadphaseInterface;
struct btDbvtBroadphase;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btRigidBody;
class btTransform;

namespace tb {
class Collider;
class Joint;
class Rigidbody;
struct RaycastHit;
}  // namespace tb

namespace tb::detail {

struct ObjectTag;
class DynamicsWorld;
struct RayStackEntry;

// One engine's 3D physics world over Bullet. Components register and unregister themselves when
// they are enabled and disabled; the Bullet objects are made, changed and moved lazily, in Sync(),
// which runs before each fixed step and before the first query of a frame.
class PhysicsWorld {
public:
    // A contact counts as touching while the shapes are closer than this (and triggers only while
    // they overlap).
    static constexpr float ContactOffset = 0.01f;
    // How long a body must stay nearly still before it sleeps, and what "nearly still" is.
    static constexpr float SleepTime = 0.4f;
    static constexpr float SleepLinearSpeed = 0.1f;   // m/s
    static constexpr float SleepAngularSpeed = 0.2f;  // rad/s

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- components --------------------------------------------------------------------------
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // A field that shapes the collider changed: its shape is rebuilt.
    void ShapeChanged(Collider& collider);
    // The trigger flag changed: the collider is placed again.
    void PlacementChanged(Collider& collider);
    // Mass, gravity, kinematic, constraints or detection mode changed: applied to the body in place.
    void SettingsChanged(Rigidbody& body);
    // The centre of mass was set or reset: the body is rebuilt.
    void CenterChanged(Rigidbody& body);
    // Places the body where its transform now is (Rigidbody::SetPosition), without a full Sync.
    void FollowTransform(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    // Takes the joint's constraint out; the next Sync makes it again from its settings.
    void RebuildJoint(Joint& joint);

    // ---- stepping ----------------------------------------------------------------------------
    // Places new colliders and bodies and follows transforms that game code moved.
    void Sync();
    // Sync, unless it already ran this frame and nothing was added or changed since.
    void SyncForQuery();
    // One fixed step: Bullet steps once, then moved bodies write their poses to their transforms.
    void Step(float dt);
    // Shows interpolating bodies between their last two poses (alpha 0 = previous, 1 = latest).
    void Interpolate(float alpha);

    // ---- settings ----------------------------------------------------------------------------
    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

    // ---- queries (mask: bit i admits layer i) ------------------------------------------------
    bool Raycast(const Ray& ray, float maxDistance, uint32_t mask, bool hitTriggers, RaycastHit* hit);
    void RaycastAll(const Ray& ray, float maxDistance, uint32_t mask, bool hitTriggers,
                    std::vector<RaycastHit>& out);
    bool SphereCast(const Ray& ray, float radius, float maxDistance, uint32_t mask, bool hitTriggers,
                    RaycastHit* hit);
    void OverlapSphere(Vector3 center, float radius, uint32_t mask, bool hitTriggers,
                       std::vector<Collider*>& out);

    // ---- for the contact tracker, the ray tests and the components ------------------------------
    btDiscreteDynamicsWorld& Bt();
    static const ObjectTag* TagOf(const btCollisionObject* object);
    // The collider behind a Bullet object; childIndex picks the child of a compound body.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    // The world pose of a collider's shape (its transform with the centre offset applied).
    static btTransform ShapePose(const Collider& collider);
    size_t ColliderCount() const { return colliders_.size(); }
    size_t BodyCount() const { return bodies_.size(); }
    size_t JointCount() const { return joints_.size(); }
    // Joints in Bullet's world now.
    int ConstraintCount() const;

private:
    // The nearest enabled Rigidbody on the collider's object or above it.
    static Rigidbody* FindBody(const Collider& collider);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    bool BuildShape(Collider& collider, bool attached);
    void PlaceStatic(Collider& collider);
    void CheckStatic(Collider& collider);
    void Rebuild(Rigidbody& body);
    void CheckBody(Rigidbody& body);
    void ApplySettings(Rigidbody& body);
    void PlaceTriggers(Rigidbody& body);
    void FollowBody(Rigidbody& body);
    void WriteBack(Rigidbody& body);
    void RecordVersions(Rigidbody& body);
    void CheckLayer(btCollisionObject* object, ObjectTag& tag, int layer);
    void Readd(btCollisionObject* object);
    void WakeTouching();
    // Wakes what rests on an object that is about to leave, so nothing sleeps on in mid-air.
    void WakeContacts(const btCollisionObject* object);
    void RemoveObject(btCollisionObject* object);
    // Rebuilds the broad phase's tree of static boxes once enough statics came or went: a tree
    // grown one insert at a time makes every ray cast slower.
    void OptimizeStaticTree();
    void MarkDirty() { dirty_ = true; }
    void CreateJoint(Joint& joint);
    void DestroyJoint(Joint& joint);
    // Before a body leaves the world or is rebuilt (its centre of mass may move), its joints go;
    // Sync makes them again once it is back.
    void DestroyJointsOf(const btRigidBody* body);

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;
    std::unique_ptr<btCollisionShape> placeholder_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    std::vector<Ref<Collider>> pendingAttach_;
    std::vector<btCollisionObject*> movedStatics_;
    std::vector<RayStackEntry> rayStack_;
    int optimizedStatics_ = 0;
    std::array<uint32_t, 32> layerMatrix_{};  // bit b of row a: layers a and b collide
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    int64_t lastSyncFrame_ = -1;
    bool queriesHitTriggers_ = true;
    bool dirty_ = true;
};

}  // namespace tb::detail
