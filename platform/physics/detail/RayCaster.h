#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

namespace tb {
class Collider;
}

namespace tb::detail {

// One collider met by a ray: distance along the ray, world normal, and the triangle for meshes.
struct ShapeHit {
    Collider* collider = nullptr;
    float distance = 0.0f;
    btVector3 normal{0, 0, 0};
    int triangle = -1;
};

// A tree node waiting to be opened, with where the ray enters its box.
struct RayStackEntry {
    const btDbvtNode* node;
    float enter;
};

// Casts a ray through the broad phase and tests each candidate exactly: spheres, boxes and
// capsules in closed form (Bullet's iterative casts are only good to about a centimetre), other
// shapes through Bullet. A ray that starts inside a shape does not hit that shape. In `all` mode
// every collider met is listed once, at its nearest point; otherwise only the nearest is kept.
class RayCaster : public btBroadphaseRayCallback {
public:
    // `stack` is scratch space kept by the caller, so a cast allocates nothing.
    RayCaster(btVector3 origin, btVector3 direction, float length, uint32_t mask, bool hitTriggers, bool all,
              std::vector<RayStackEntry>& stack);

    // Walks both trees of the broad phase nearest box first, skipping boxes that start beyond
    // the nearest hit so far (Bullet's own walk visits every box the whole ray passes).
    void Run(const btDbvtBroadphase& broadphase);
    bool HasHit() const { return best_.collider != nullptr; }
    const ShapeHit& Nearest() const { return best_; }
    std::vector<ShapeHit>& All() { return hits_; }

    bool process(const btBroadphaseProxy* proxy) override;

private:
    void TestShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                   Collider* collider);
    bool Admits(const Collider* collider) const;
    void Walk(const btDbvtNode* root);
    // Where the ray enters the box, or a negative number when it misses it within reach.
    float Enter(const btDbvtVolume& box, float reach) const;
    void Record(Collider* collider, float distance, const btVector3& normal, int triangle);

    btVector3 origin_;
    btVector3 direction_;
    float length_;
    uint32_t mask_;
    bool hitTriggers_;
    bool collectAll_;
    ShapeHit best_;
    std::vector<ShapeHit> hits_;
    std::vector<RayStackEntry>& stack_;
};

}  // namespace tb::detail
