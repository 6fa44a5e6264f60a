#pragma once

#include "platform/math/Vector3.h"

namespace tb::detail {

// Two unit axes across a plane with unit normal `n`, with Cross(e1, e2) == n: e2 is the plane's
// "up" (the projection of +Y, or of +Z when the plane is nearly level), so pictures mapped on
// upright cuts stand upright.
inline void PlaneBasis(Vector3 n, Vector3& e1, Vector3& e2) {
    const Vector3 reference = std::fabs(n.y) < 0.9f ? Vector3::up() : Vector3::forward();
    e2 = (reference - n * Vector3::Dot(reference, n)).Normalized();
    e1 = Vector3::Cross(e2, n);
}

}  // namespace tb::detail
