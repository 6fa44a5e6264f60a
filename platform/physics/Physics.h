#pragma once

#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"

namespace tb {

class Camera;
class Collider;

// The current engine's 3D physics world (installed on first use). Layer masks are ints with bit i
// admitting layer i (1 << layer). Queries see the world as of the last fixed step or the first
// query of the frame, whichever came later; SyncTransforms makes them see transforms moved since.
// Rays that start inside a collider do not hit it.
class Physics {
public:
    Physics() = delete;

    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    // Default (0, −9.81, 0). Changing it wakes sleeping bodies.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    // Whether queries report triggers under QueryTriggerInteraction::UseGlobal; default true.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    // The nearest collider along the ray within maxDistance (which may be Mathf::Infinity).
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, once each at its nearest point, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ball of `radius` swept along the ray; colliders it overlaps at the start are not hits.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int layerMask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the ball. The pointers are valid for the moment only.
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A ray from the camera through a screen point (pixels from the bottom-left), then Raycast.
    static bool RaycastFromScreen(const Camera& camera, Vector3 screenPoint, float maxDistance,
                                  RaycastHit& hit, int layerMask = AllLayers);

    // Layers that ignore each other pass through each other and never notify. All collide by default.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Brings every body and collider up to date with its transform now.
    static void SyncTransforms();
};

}  // namespace tb
