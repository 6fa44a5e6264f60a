#pragma once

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

// Casts a ray through the broad phase and tests each candidate exactly: spheres, boxes and
// capsules in closed form (Bullet's iterative casts are only good to about a centimetre), other
// shapes through Bullet. A ray that starts inside a shape does not hit that shape. In `all` mode
// every collider met is listed once, at its nearest point; otherwise only the nearest is kept.
class RayCaster : public btBroadphaseRayCallback {
public:
    RayCaster(btVector3 origin, btVector3 direction, float length, uint32_t mask, bool hitTriggers, bool all);

    void Run(btBroadphaseInterface& broadphase);
    bool HasHit() const { return best_.collider != nullptr; }
    const ShapeHit& Nearest() const { return best_; }
    std::vector<ShapeHit>& All() { return hits_; }

    bool process(const btBroadphaseProxy* proxy) override;

private:
    void TestShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                   Collider* collider);
    bool Admits(const Collider* collider) const;
    void Record(Collider* collider, float distance, const btVector3& normal, int triangle);

    btVector3 origin_;
    btVector3 direction_;
    float length_;
    uint32_t mask_;
    bool hitTriggers_;
    bool collectAll_;
    ShapeHit best_;
    std::vector<ShapeHit> hits_;
};

}  // namespace tb::detail
