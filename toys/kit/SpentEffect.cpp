/*
 * Checks the particle systems under its object every frame and destroys the object once none of
 * them is alive.
 */
#include "toys/kit/SpentEffect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace toykit {

void SpentEffect::LateUpdate() {
    for (const tb::ParticleSystem* system : GetComponentsInChildren<tb::ParticleSystem>(true)) {
        if (system->IsAlive()) return;
    }
    tb::Destroy(&Owner());
}

}  // namespace toykit
