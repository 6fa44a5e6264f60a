#pragma once

#include "platform/math/Vector3.h"

namespace tb {
class Scene;
}

namespace tamblo {

struct KitGalleryEffectsOptions {
    // Where the exhibits stand: a portrait area about 5.6 units wide and 10 tall around it, for a
    // camera 14 units in front (-z) with a 40-degree field of view.
    tb::Vector3 origin;
    // Plays every sound of the toy kit once, one after another, naming it over the exhibits.
    bool playSounds = true;
};

// The kit gallery's effects, joints and sounds: a cable, a chalk stroke with sharp turns and a
// dotted aim line; stretched sparks, spinning textured confetti, fireworks that burst where their
// rockets die and puffs emitted where a ball lands; a hinged flipper and a seesaw under 2D physics;
// and the kit's sounds in turn. Expects the caller's stage (camera, light) and the UI system for
// the labels.
void BuildKitGalleryEffects(const KitGalleryEffectsOptions& options = {});

// "kit-gallery-effects": the same on a stage of its own.
void BuildKitGalleryEffectsScene(tb::Scene& scene);

}  // namespace tamblo
