/*
 * Shakes the camera around the spot recorded in Awake. Shake stores the settings and restarts the
 * timer; LateUpdate advances it and places the camera by OffsetAt until the time runs out.
 */
#include "toys/Game_49/GameCamera.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace Game_49 {

void GameCamera::Awake() {
    Instance.Set(this);
    tr = &GetTransform();
    initialPosition = GetTransform().Position();
}

void GameCamera::OnDestroy() {
    Instance.Clear(this);
}

void GameCamera::Shake(float duration, float frequency, float bounds, tb::Vector2 direction) {
    shakeDuration = duration;
    shakeFrequency = frequency;
    shakeBounds = bounds;
    shakeStartDir = direction;
    shakeTimer = 0;
    isShaking = true;
}

// The swing fades to nothing as its frequency factor climbs from f to 4f. With duration 1,
// frequency 10 and t 0.5, p is 0.5, the angle is 0.5 * (10 + 15) = 12.5 and the amplitude is half
// of bounds.
tb::Vector3 GameCamera::OffsetAt(float t, float duration, float frequency, float bounds,
                                 tb::Vector2 direction) {
    // A zero duration counts as finished, which avoids the division and gives no offset.
    const float p = duration > 0 ? tb::Mathf::Clamp01(t / duration) : 1.0f;
    const float f = frequency;
    const float a = t * (f + p * (4 * f - f));
    const float amplitude = bounds * (1 - p);
    return {direction.x * amplitude * std::sin(a), direction.y * amplitude * std::sin(2 * a), 0.0f};
}

void GameCamera::LateUpdate() {
    if (!isShaking) return;
    const float t = shakeTimer + tb::Time::deltaTime();
    shakeTimer = t;
    if (t > shakeDuration) {
        isShaking = false;
        // The zero offset is still applied below, which puts the camera back exactly at its start.
        shakeOffset = {};
    } else {
        shakeOffset = OffsetAt(t, shakeDuration, shakeFrequency, shakeBounds, shakeStartDir);
    }
    const tb::Vector3 at = GetTransform().Position();
    GetTransform().SetPosition({initialPosition.x + shakeOffset.x, initialPosition.y + shakeOffset.y, at.z});
}

void GameCamera::DumpFields(nlohmann::json& out) const {
    out["isShaking"] = isShaking;
    out["shakeTimer"] = shakeTimer;
}

}  // namespace Game_49
