#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "platform/physics2d/detail/FixtureIndex2D.h"
#include "platform/physics2d/detail/LayerFilter2D.h"

namespace tb {
class Collider2D;
class Joint2D;
class Rigidbody2D;
}  // namespace tb

namespace tb::detail {

// One engine's 2D physics world over Box2D. Components register when enabled; Box2D bodies and
// fixtures are made and moved lazily in Sync(), which runs before each fixed step and before the
// first query of a frame.
class World2D {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;
    static constexpr int HitVelocityIterations = 40;

    World2D();
    ~World2D();
    World2D(const World2D&) = delete;
    World2D& operator=(const World2D&) = delete;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Joint2D& joint);
    void Remove(Joint2D& joint);
    // Takes the joint out; the next Sync makes it again from its settings.
    void RebuildJoint(Joint2D& joint);
    void ShapeChanged(Collider2D& collider);
    // Trigger flag or material changed: applied to the fixtures in place.
    void SurfaceChanged(Collider2D& collider);
    void SettingsChanged(Rigidbody2D& body);
    // Places the body where its transform now is, without a full Sync.
    void FollowTransform(Rigidbody2D& body);

    void Sync();
    void SyncForQuery();
    void Step(float dt);

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    bool QueriesStartInColliders() const { return queriesStartInColliders_; }
    void SetQueriesStartInColliders(bool on) { queriesStartInColliders_ = on; }

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask);
    void RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t mask,
                    std::vector<RaycastHit2D>& out);
    Collider2D* OverlapPoint(Vector2 point, uint32_t mask);
    void OverlapCircle(Vector2 center, float radius, uint32_t mask, bool firstOnly,
                       std::vector<Collider2D*>& out);

    b2World& B2() { return world_; }
    static Collider2D* ColliderOf(const b2Fixture* fixture) {
        // Box2D 2.4 offers the user data of non-const fixtures only.
        return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }
    // Whether a query with this mask reports this fixture.
    bool Admits(const b2Fixture* fixture, uint32_t mask) const;
    size_t ColliderCount() const { return colliders_.size(); }
    size_t BodyCount() const { return bodies_.size(); }
    size_t JointCount() const { return joints_.size(); }
    float InverseStep() const { return 1.0f / stepTime_; }

private:
    static Rigidbody2D* FindBody(const Collider2D& collider);
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void MakeFixtures(Collider2D& collider, b2Body* body);
    void DestroyFixtures(Collider2D& collider);
    void CheckLayer(Collider2D& collider);
    void CheckStatic(Collider2D& collider);
    void CheckBody(Rigidbody2D& body);
    void CreateBody(Rigidbody2D& body);
    void ApplySettings(Rigidbody2D& body);
    void UpdateMass(Rigidbody2D& body);
    void WriteBack(Rigidbody2D& body);
    void RecordVersions(Rigidbody2D& body);
    void Refilter(int layerA, int layerB);
    void CreateJoint(Joint2D& joint);
    void DestroyJoint(Joint2D& joint);
    void DestroyJointsOf(b2Body* body);
    bool MeetJointedBodies(float dt);
    b2Body* Ground();
    RaycastHit2D MakeHit(Collider2D* collider, Vector2 point, Vector2 normal, float distance,
                         float length) const;
    // Sync, then the query tree; returns how far an unbounded ray from `origin` needs to go.
    float PrepareQuery(b2Vec2 origin);
    template <class Visit>
    void FixturesAt(b2Vec2 point, Visit visit);

    std::array<uint32_t, 32> layerMatrix_{};
    b2World world_;
    LayerFilter2D filter_;
    FixtureIndex2D index_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Joint2D*> joints_;
    // What joints without a connected body hold on to.
    b2Body* ground_ = nullptr;
    std::vector<Ref<Collider2D>> pendingAttach_;
    int64_t lastSyncFrame_ = -1;
    float stepTime_ = 0.02f;
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
    bool dirty_ = true;
};

}  // namespace tb::detail
