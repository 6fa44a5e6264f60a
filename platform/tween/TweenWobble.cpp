/*
 * Turns progress from 0 to 1 into a fading swing around zero. A punch is computed directly from a
 * damped sine, while a shake draws its random keys up front and then interpolates them, so the
 * same keys replay the same motion. Both give zero at and beyond either end.
 */
#include "platform/tween/TweenWobble.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace tb::detail {

Vector3 TweenWobble::Punch(Vector3 punch, float t, float vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return Vector3::zero();
    const float swings = std::max(1.0f, vibrato);
    float wave = std::sin(t * swings * Mathf::PI);
    if (wave < 0.0f) wave *= Mathf::Clamp01(elasticity);
    // With vibrato 2, t = 0.25 gives 0.75 of the punch; at t = 0.75 and elasticity 0.5 it is
    // -0.125.
    return punch * (wave * (1.0f - t));
}

std::vector<Vector3> TweenWobble::ShakeKeys(Vector3 strength, int vibrato, float randomness) {
    const int swings = std::max(2, vibrato);
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> keys(static_cast<size_t>(swings) + 1, Vector3::zero());
    Vector3 direction = Random::OnUnitSphere();
    for (int i = 1; i < swings; ++i) {
        if (i > 1) {
            const float turn = Random::Range(-randomness, randomness);
            direction = Quaternion::AngleAxis(turn, Random::OnUnitSphere()) * -direction;
        }
        // Four swings fade by 0.75, 0.5 and 0.25 between the zero end keys.
        const float falloff = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        keys[static_cast<size_t>(i)] = Vector3::Scale(direction, strength) * falloff;
    }
    return keys;
}

Vector3 TweenWobble::Shake(const std::vector<Vector3>& keys, float t) {
    if (keys.size() < 2 || t <= 0.0f || t >= 1.0f) return Vector3::zero();
    const float scaled = t * static_cast<float>(keys.size() - 1);
    const auto i = static_cast<size_t>(scaled);
    if (i + 1 >= keys.size()) return keys.back();
    return Vector3::LerpUnclamped(keys[i], keys[i + 1], scaled - static_cast<float>(i));
}

}  // namespace tb::detail
