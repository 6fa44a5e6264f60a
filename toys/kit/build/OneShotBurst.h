#pragma once

#include "platform/render/ParticleSystem.h"
#include "toys/kit/build/Obj.h"

namespace toykit {

struct OneShotBurstOptions {
    tb::ParticleSystem::Shape shape = tb::ParticleSystem::Shape::Sphere;
    float shapeRadius = 0.1f;
    // Particles each Play() throws out at once; 0 leaves the counting to the toy (Emit).
    int count = 0;
    // How long one Play() lasts; only with a count (the system's own default otherwise).
    float duration = 1.0f;
};

// A particle system on `o` that emits only when the toy says so: it does not loop, does not play
// on awake, has no steady rate, and leaves its particles in the world where they were born, so a
// burst does not follow the thing that set it off. The caller sets the look (speeds, sizes,
// colours, texture) as for any system.
tb::ParticleSystem* AddOneShotBurst(Obj& o, const OneShotBurstOptions& options);

}  // namespace toykit
