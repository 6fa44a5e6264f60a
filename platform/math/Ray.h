#pragma once

#include "platform/math/Vector3.h"

namespace tb {

// A half-line from origin along a unit direction. A zero direction stays zero (a ray that hits
// nothing), as Vector3::Normalized gives.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tb
