/*
 * Adds a particle system to an object and turns off everything that would emit unasked, leaving at
 * most one burst at time zero.
 */
#include "toys/kit/build/OneShotBurst.h"

namespace toykit {

tb::ParticleSystem* AddOneShotBurst(Obj& o, const OneShotBurstOptions& options) {
    auto* p = o.Add<tb::ParticleSystem>();
    p->looping = false;
    p->playOnAwake = false;
    p->rateOverTime = 0.0f;
    // A count of zero or less also leaves options.duration unused.
    if (options.count > 0) {
        p->duration = options.duration;
        p->bursts = {{.time = 0.0f, .count = options.count}};
    }
    p->simulationSpace = tb::ParticleSystem::Space::World;
    p->shape = options.shape;
    p->shapeRadius = options.shapeRadius;
    return p;
}

}  // namespace toykit
