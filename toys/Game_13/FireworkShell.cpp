/*
 * Throws the ring firework's stars into a tilted circle on Start, one Emit per star with its own
 * velocity. Without a ring system or a positive count it emits nothing, and the shell just carries
 * its kind for the field dump.
 */
#include "toys/Game_13/FireworkShell.h"

#include <cmath>

#include "platform/base/Json.h"
#include "platform/base/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace Game_13 {

namespace {
constexpr float kPi = 3.14159265f;
}

void FireworkShell::Start() {
    tb::ParticleSystem* stars = ring.Get();
    if (!stars || ringCount <= 0) return;
    // Seen from a little off its axis, the ring reads as an ellipse leaning one way or the other.
    const float tilt = tb::Random::Range(35.0f, 70.0f) * kPi / 180.0f;
    const float lean = tb::Random::Range(-0.6f, 0.6f);
    tb::ParticleSystem::EmitParams params;
    params.position = stars->GetTransform().Position();
    // All stars leave from one exact point, so the circle stays even as it grows.
    params.applyShapeToPosition = false;
    for (int i = 0; i < ringCount; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(ringCount);
        // Tilt moves part of y into z, so the speed stays ringSpeed: at 60 degrees the ring looks
        // half as tall as wide. Lean then turns that ellipse within the picture.
        const float x = std::cos(a), y = std::sin(a) * std::cos(tilt), z = std::sin(a) * std::sin(tilt);
        const float c = std::cos(lean), s = std::sin(lean);
        params.velocity = tb::Vector3(x * c - y * s, x * s + y * c, z) * ringSpeed;
        stars->Emit(params, 1);
    }
}

void FireworkShell::DumpFields(nlohmann::json& out) const {
    out["kind"] = kind;
}

}  // namespace Game_13
