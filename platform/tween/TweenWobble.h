#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace tb::detail {

// The offsets of punch and shake tweens, added to the value the tween found when it started.
class TweenWobble {
public:
    // A kick towards `punch` that swings back and forth `vibrato` times (at least once) while it
    // dies down to nothing at t = 1. Elasticity 0..1 scales the swings past the rest value.
    static Vector3 Punch(Vector3 punch, float t, float vibrato, float elasticity);

    // Random offsets for a shake with `vibrato` swings (at least 2): each swing heads roughly the
    // other way from the last one, turned by up to `randomness` degrees, and the strength falls
    // off to zero. The first and last offsets are zero. Draws from the shared Random stream.
    static std::vector<Vector3> ShakeKeys(Vector3 strength, int vibrato, float randomness);

    // The offset at t (0..1), straight between the keys.
    static Vector3 Shake(const std::vector<Vector3>& keys, float t);
};

}  // namespace tb::detail
