#include "platform/mesh/split/LocalPlane.h"

#include "platform/engine/Transform.h"

namespace tb {

LocalPlane ToLocalSpace(const Transform& t, const Plane& worldPlane) {
    const Vector3 n = worldPlane.normal;
    const float length2 = n.SqrMagnitude();
    // n·(−d) lies on the plane only for a unit normal; dividing by |n|² keeps it there for any.
    const Vector3 onPlane = length2 > 0.0f ? n * (-worldPlane.distance / length2) : Vector3::zero();
    LocalPlane local;
    local.point = t.InverseTransformPoint(onPlane);
    local.normal = t.LocalToWorldMatrix().Transpose().MultiplyVector(n).Normalized();
    return local;
}

}  // namespace tb
