/*
 * Each frame this copies the flames' size multiplier to the other particle systems and rescales
 * the glow, in LateUpdate so that changes made earlier in the frame already show.
 */
#include "toys/FireExti/FireLook.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace FireExti {

void FireLook::Awake() {
    flames_ = GetComponent<tb::ParticleSystem>();
    if (tb::Transform* g = glow.Get()) glowScale_ = g->LocalScale();
    // A random phase over about one full turn keeps neighbouring fires from flickering in step.
    phase_ = tb::Random::Range(0.0f, 6.28f);
}

void FireLook::LateUpdate() {
    const tb::ParticleSystem* flames = flames_.Get();
    if (!flames) return;
    const float strength = std::max(flames->startSizeMultiplier, 0.0f);
    for (const auto& f : followers) {
        if (tb::ParticleSystem* system = f.Get()) system->startSizeMultiplier = strength;
    }
    if (tb::Transform* g = glow.Get()) {
        const float t = tb::Time::time() * 9.0f + phase_;
        const float flicker = 1.0f + 0.06f * std::sin(t) + 0.04f * std::sin(t * 2.3f + 1.0f);
        // The root makes the glow fade more slowly than the flames: strength 0.25 still leaves
        // half its size.
        g->SetLocalScale(glowScale_ * (std::sqrt(strength) * flicker));
    }
}

}  // namespace FireExti
