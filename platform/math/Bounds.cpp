#include "platform/math/Bounds.h"

#include <cmath>
#include <utility>

namespace tb {

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    // Slab test: clip the ray's parameter range against each pair of parallel faces.
    const Vector3 lo = Min(), hi = Max();
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float dir = ray.direction[axis];
        if (std::fabs(dir) < 1e-12f) {
            // Parallel to this slab: either always within it or never.
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - origin) / dir;
        float t2 = (hi[axis] - origin) / dir;
        if (t1 > t2) std::swap(t1, t2);
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (tFar < 0.0f) return false;
    if (distance) *distance = Mathf::Max(tNear, 0.0f);
    return true;
}

}  // namespace tb
