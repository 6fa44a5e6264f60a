#pragma once

#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace tb {

class Collider2D;

// The current engine's 2D physics world (installed on first use). Layer masks are ints with
// bit i admitting layer i. Queries see the world as of the last fixed step or the first query of
// the frame, whichever came later; SyncTransforms makes them see transforms moved since.
class Physics2D {
public:
    Physics2D() = delete;

    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    // Default (0, −9.81).
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    // Whether queries report triggers; default true.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    // Whether a cast that starts inside a collider hits it there (distance 0, normal against the
    // cast); default true.
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool on);

    // The nearest collider along the ray within distance; tests false when there is none.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = AllLayers);
    // Every collider along the ray, once each at its nearest point, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = Mathf::Infinity, int layerMask = AllLayers);
    // A collider containing the point, or null; the pointers are valid for the moment only.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = AllLayers);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static void SyncTransforms();
};

}  // namespace tb
