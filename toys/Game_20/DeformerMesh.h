#pragma once

#include "platform/math/Vector3.h"
#include "toys/kit/SpringMeshDeformer.h"

namespace Game_20 {

// The slime's spring mesh. Its push depends on where the vertices are now, not where they rest,
// and falls off far faster than a squishy's, with valueChange as its sharpness: a finger makes a
// narrow pit, and vertices already pushed away from it get less. No vertex is ever left out.
// Set up on its first frame; disabling it puts the slab back at rest.
class DeformerMesh : public toykit::SpringMeshDeformer {
public:
    // A world-space point and a force, applied to every vertex with this frame's time.
    void AddDeformingForce(tb::Vector3 point, float force);

    // The velocity given in one step of `dt` to a vertex at scaled offset r from the force point:
    // force·dt / (|r·k|² + 1) along r, with k = (|r| + 1)·valueChange (nothing when |r·k| ≤ 1e-5).
    static tb::Vector3 ForceStep(tb::Vector3 r, float force, float dt, float valueChange);

    void Start() override;
    void OnDisable() override;
};

}  // namespace Game_20
