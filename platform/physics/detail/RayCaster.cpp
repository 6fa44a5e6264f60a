/*
 * Finds what a ray hits in two stages: Walk descends the box trees of the broad phase and hands
 * leaves to process, which filters by tag, trigger flag and layer and finds the collider behind a
 * shape; TestShape then measures the distance and Record keeps it. When just the nearest hit is
 * wanted, the best one so far shortens the reach that later boxes are tested with. The direction
 * must have unit length, because ray parameters are used as distances. The stack is the caller's
 * and is cleared by each walk, so two casts must not use it at the same time.
 */
#include "platform/physics/detail/RayCaster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/ObjectTag.h"

namespace tb::detail {

namespace {

constexpr float Miss = -1.0f;

// Each test works in the shape's own frame with a unit direction, so t is a distance, and gives
// Miss when the ray starts inside (a shape is not hit from within).
float RaySphere(const btVector3& o, const btVector3& d, float r) {
    // Solves |o + t·d|² = r² with d of unit length, leaving t² + 2bt + c = 0. For o = (0, 0, -5),
    // d = (0, 0, 1) and r = 1: c = 24, b = -5, disc = 1, so t = 5 - 1 = 4, the nearer root.
    const float c = o.length2() - r * r;
    if (c <= 0.0f) return Miss;
    const float b = o.dot(d);
    if (b > 0.0f) return Miss;
    const float disc = b * b - c;
    if (disc < 0.0f) return Miss;
    return -b - std::sqrt(disc);
}

float RayBox(const btVector3& o, const btVector3& d, const btVector3& half, btVector3& normal) {
    // Intersects the spans of t in which the ray is between the two faces of an axis; the last
    // slab entered gives the face and its normal. With half = 1 on x, o.x = -3 and d.x = 1, t runs
    // from 2 to 4 and the side is -1.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return Miss;
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i];
        float t1 = (half[i] - o[i]) / d[i];
        float s = -1.0f;  // entering through the negative face
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1.0f;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = s;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return Miss;
    }
    // A negative entry means the box is behind or the ray starts inside it; a start exactly on the
    // entry face gives 0 and counts as a hit.
    if (axis < 0 || enter < 0.0f) return Miss;
    normal.setZero();
    normal[axis] = side;
    return enter;
}

float RayCapsule(const btVector3& o, const btVector3& d, int up, float halfHeight, float r,
                 btVector3& normal) {
    // The nearest point on the capsule's segment tells whether the origin is inside, which must be
    // ruled out here: from inside the cylinder, the test against a ball could still report a hit.
    btVector3 onAxis(0, 0, 0);
    onAxis[up] = std::clamp(o[up], -halfHeight, halfHeight);
    if ((o - onAxis).length2() <= r * r) return Miss;

    // The capsule is the union of a cylinder and two balls, so the first entry into any of them is
    // the first entry into the capsule.
    float best = Miss;
    btVector3 flatO = o, flatD = d;
    flatO[up] = 0.0f;
    flatD[up] = 0.0f;
    // The squared length of the direction across the axis; d is not rescaled, so t stays a
    // distance along the full ray. Near zero the ray runs along the axis and can enter only
    // through a ball.
    const float a = flatD.length2();
    if (a > 1e-12f) {
        const float b = flatO.dot(flatD);
        const float c = flatO.length2() - r * r;
        const float disc = b * b - a * c;
        if (disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            const float y = o[up] + t * d[up];
            // An entry beyond the flat ends belongs to the endless cylinder and not to the
            // capsule; the balls below cover that case.
            if (t >= 0.0f && y >= -halfHeight && y <= halfHeight) {
                best = t;
                normal = (flatO + flatD * t) / r;
            }
        }
    }
    for (float s : {-1.0f, 1.0f}) {
        btVector3 center(0, 0, 0);
        center[up] = s * halfHeight;
        const float t = RaySphere(o - center, d, r);
        if (t >= 0.0f && (best < 0.0f || t < best)) {
            best = t;
            normal = (o + d * t - center) / r;
        }
    }
    return best;
}

// Bullet's own test for hulls and triangle meshes; the normal comes back in the shape's frame for
// meshes, so it is turned with the pose the shape was tested at.
struct NearestOnShape : btCollisionWorld::RayResultCallback {
    explicit NearestOnShape(const btMatrix3x3& basis) : basis(basis) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // The smaller fraction lets Bullet pass over farther triangles, and the object set on the
        // next line is what hasHit() looks at.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }

    btMatrix3x3 basis;
    btVector3 normal{0, 0, 0};
    int triangle = -1;
};

}  // namespace

RayCaster::RayCaster(btVector3 origin, btVector3 direction, float length, uint32_t mask, bool hitTriggers,
                     bool all, std::vector<RayStackEntry>& stack)
    : origin_(origin),
      direction_(direction),
      length_(length),
      mask_(mask),
      hitTriggers_(hitTriggers),
      collectAll_(all),
      stack_(stack) {
    for (int i = 0; i < 3; ++i) {
        m_rayDirectionInverse[i] = direction_[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction_[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = length_;
}

void RayCaster::Run(const btDbvtBroadphase& broadphase) {
    // The best hit from the first tree carries over, so it already shortens the walk through the
    // second.
    Walk(broadphase.m_sets[btDbvtBroadphase::FIXED_SET].m_root);
    Walk(broadphase.m_sets[btDbvtBroadphase::DYNAMIC_SET].m_root);
}

float RayCaster::Enter(const btDbvtVolume& box, float reach) const {
    float enter = 0.0f, exit = reach;
    const btVector3& lo = box.Mins();
    const btVector3& hi = box.Maxs();
    for (int i = 0; i < 3; ++i) {
        // A ray along the slab meets it everywhere or nowhere (its faces included).
        if (direction_[i] == 0.0f) {
            if (origin_[i] < lo[i] || origin_[i] > hi[i]) return -1.0f;
            continue;
        }
        // The sign picks the face met first: with direction -1 on x, origin 5 and a box from 1 to
        // 3, near is (3 - 5) · -1 = 2 and far is 4.
        const float near = ((m_signs[i] ? hi[i] : lo[i]) - origin_[i]) * m_rayDirectionInverse[i];
        const float far = ((m_signs[i] ? lo[i] : hi[i]) - origin_[i]) * m_rayDirectionInverse[i];
        enter = std::max(enter, near);
        exit = std::min(exit, far);
    }
    return enter <= exit ? enter : -1.0f;
}

void RayCaster::Walk(const btDbvtNode* root) {
    if (!root) return;
    // Closest-hit casts stop looking past the nearest hit found so far.
    auto reach = [this] { return collectAll_ || !best_.collider ? length_ : best_.distance; };
    stack_.clear();
    if (const float t = Enter(root->volume, reach()); t >= 0.0f) stack_.push_back({root, t});
    while (!stack_.empty()) {
        const RayStackEntry top = stack_.back();
        stack_.pop_back();
        const float r = reach();
        // A closer hit may have been found since this entry was pushed, so its distance is checked
        // against the reach as it is now.
        if (top.enter > r) continue;
        const btDbvtNode* node = top.node;
        if (node->isleaf()) {
            process(static_cast<const btBroadphaseProxy*>(node->data));
            continue;
        }
        const float t0 = Enter(node->childs[0]->volume, r);
        const float t1 = Enter(node->childs[1]->volume, r);
        // Push the farther child first, so the nearer one is opened next.
        if (t0 >= 0.0f && t1 >= 0.0f) {
            if (t0 <= t1) {
                stack_.push_back({node->childs[1], t1});
                stack_.push_back({node->childs[0], t0});
            } else {
                stack_.push_back({node->childs[0], t0});
                stack_.push_back({node->childs[1], t1});
            }
        } else if (t0 >= 0.0f) {
            stack_.push_back({node->childs[0], t0});
        } else if (t1 >= 0.0f) {
            stack_.push_back({node->childs[1], t1});
        }
    }
}

bool RayCaster::process(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* tag = object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
    if (!tag || tag->noShape || (tag->trigger && !hitTriggers_)) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    // The collider is found in one of three places: the tag when it names one, the child shape for
    // a compound body, or the object's own shape when it is not a compound.
    if (tag->collider) {
        if (Admits(tag->collider)) TestShape(object, shape, object->getWorldTransform(), tag->collider);
    } else if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const btCollisionShape* child = compound->getChildShape(i);
            auto* collider = static_cast<Collider*>(child->getUserPointer());
            if (!collider || !Admits(collider)) continue;
            TestShape(object, child, object->getWorldTransform() * compound->getChildTransform(i), collider);
        }
    } else if (auto* collider = static_cast<Collider*>(shape->getUserPointer());
               collider && Admits(collider)) {
        TestShape(object, shape, object->getWorldTransform(), collider);
    }
    return true;
}

bool RayCaster::Admits(const Collider* collider) const {
    // The shift binds tighter than the bitwise and: for layer 3 and mask 8, 8 >> 3 & 1 is 1, so
    // the collider is tested.
    return (mask_ >> (collider->Owner().Layer() & 31) & 1u) != 0;
}

void RayCaster::TestShape(const btCollisionObject* object, const btCollisionShape* shape,
                          const btTransform& pose, Collider* collider) {
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3 o = pose.invXform(origin_);
    const btVector3 d = direction_ * basis;  // basisᵀ·direction
    btVector3 normal(0, 0, 0);
    float t = Miss;
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape*>(shape)->getRadius();
            t = RaySphere(o, d, r);
            if (t >= 0.0f) normal = (o + d * t) / r;
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            t = RayBox(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), normal);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            t = RayCapsule(o, d, capsule->getUpAxis(), capsule->getHalfHeight(), capsule->getRadius(),
                           normal);
            break;
        }
        default: {
            NearestOnShape nearest(basis);
            const btTransform from(btQuaternion::getIdentity(), origin_);
            const btTransform to(btQuaternion::getIdentity(), origin_ + direction_ * length_);
            btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(object), shape, pose,
                                            nearest);
            if (nearest.hasHit())
                Record(collider, nearest.m_closestHitFraction * length_, nearest.normal.normalized(),
                       nearest.triangle);
            return;
        }
    }
    // The closed forms take the ray as endless, so the length is applied here, and the normal is
    // turned from the shape's frame to the world.
    if (t >= 0.0f && t <= length_) Record(collider, t, basis * normal, -1);
}

void RayCaster::Record(Collider* collider, float distance, const btVector3& normal, int triangle) {
    if (collectAll_) {
        hits_.push_back({collider, distance, normal, triangle});
    } else if (!best_.collider || distance < best_.distance) {
        // The strict comparison keeps the first of two equal distances, so ties go by the order of
        // the walk.
        best_ = {collider, distance, normal, triangle};
    }
}

}  // namespace tb::detail
