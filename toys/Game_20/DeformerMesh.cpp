/*
 * Pushes a spring mesh by adding to its vertex velocities; no position is changed in the push
 * itself.
 */
#include "toys/Game_20/DeformerMesh.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Game_20 {

using tb::Vector3;

void DeformerMesh::Start() {
    SetUpSpringMesh();
}

void DeformerMesh::OnDisable() {
    if (m_isStart) ResetShape();
}

Vector3 DeformerMesh::ForceStep(Vector3 r, float force, float dt, float valueChange) {
    const float length = r.Magnitude();
    // With r 0.2 and valueChange 5 this has length 1.2, so the divisor below is 2.44.
    const Vector3 rk = r * ((length + 1.0f) * valueChange);
    const float f = rk.SqrMagnitude();
    // Also keeps a zero length out of the division below, and the negated test catches NaN too.
    if (!(rk.Magnitude() > 1e-5f)) return Vector3::zero();
    return (r / length) * (dt * force / (f + 1.0f));
}

void DeformerMesh::AddDeformingForce(Vector3 point, float force) {
    if (displacedVertices.empty() || !CanDeform()) return;
    const Vector3 local = GetTransform().InverseTransformPoint(point);
    const float dt = tb::Time::deltaTime();
    const float s = uniformScale;
    const size_t n = displacedVertices.size();
    for (size_t i = 0; i < n; ++i) {
        // Scaled first, so the falloff follows the slab's scaled size.
        vertexVelocities[i] += ForceStep((displacedVertices[i] - local) * s, force, dt, valueChange);
    }
}

}  // namespace Game_20
