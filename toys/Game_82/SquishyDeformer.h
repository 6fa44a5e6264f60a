#pragma once

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "toys/kit/SpringMeshDeformer.h"

namespace Game_82 {

// SquishyDeformer::ForceStep, inline for the per-vertex loops.
inline tb::Vector3 SquishForceStep(tb::Vector3 r, float force, float dt) {
    const float r2 = r.SqrMagnitude();
    const float length = std::sqrt(r2);
    if (!(length > 1e-5f)) return tb::Vector3::zero();
    const float soft = 1.0f + r2;
    // One division for the whole step.
    return r * (force * dt / (soft * soft * soft * length));
}

// The spring mesh of a squishy: point forces push the vertices near the finger away from it,
// inwards from the surface, fading with the sixth power of the scaled distance to each vertex's
// rest position. A vertex already pushed further than valueChange takes no new force until the
// spring has brought it back. Set up at creation; disabling it puts the shape back at rest and
// restores the rotation it was created with, so a squishy swapped out comes back as new.
class SquishyDeformer : public toykit::SpringMeshDeformer {
public:
    tb::Quaternion _startRotation;

    // A world-space point and a force; `direction` is accepted and not used. Applies to every
    // vertex in index order, with this frame's time.
    void AddDeformingForce(tb::Vector3 point, tb::Vector3 direction, float force);
    // One vertex's share, for `point` in the object's local space.
    void AddForceToVertex(int i, tb::Vector3 point, tb::Vector3 direction, float force);

    // The velocity a force of `force` gives in one step of `dt` to a vertex at scaled offset r
    // from the force point: F / (1 + |r|²)³ · dt along r (nothing when |r| ≤ 1e-5).
    static tb::Vector3 ForceStep(tb::Vector3 r, float force, float dt);

    void Awake() override;
    void OnDisable() override;

private:
    void PushVertex(size_t i, tb::Vector3 point, float force, float dt);
};

}  // namespace Game_82
