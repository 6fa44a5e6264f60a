/*
 * Computes the square wave from its arguments alone, keeping no state between calls.
 */
#include "platform/input/ShakeMotion.h"

#include <algorithm>
#include <cmath>

namespace tb {

Vector3 ShakeMotion::Reading(Vector3 rest, double secondsIn) {
    const double halfCycles = std::floor(std::max(secondsIn, 0.0) * kFrequency * 2.0);
    // Even half cycles push towards +X: 0.07 s gives 1.4, floored to 1, so -X.
    const float side = std::fmod(halfCycles, 2.0) < 1.0 ? 1.0f : -1.0f;
    return Vector3{rest.x + side * kStrength, rest.y, rest.z};
}

}  // namespace tb
