#include "toys/Game_82/SquishyDeformer.h"

#include <cmath>
#include <exception>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "toys/kit/ToyServices.h"

namespace Game_82 {

using tb::Vector3;

void SquishyDeformer::Awake() {
    _startRotation = GetTransform().Rotation();
    SetUpSpringMesh();
}

void SquishyDeformer::OnDisable() {
    if (m_isStart) ResetShape();
    GetTransform().SetRotation(_startRotation);
}

Vector3 SquishyDeformer::ForceStep(Vector3 r, float force, float dt) {
    const float r2 = r.SqrMagnitude();
    const float soft = 1.0f + r2;
    const float a = force / (soft * soft * soft) * dt;
    const float length = r.Magnitude();
    if (!(length > 1e-5f)) return Vector3::zero();
    return (r / length) * a;
}

void SquishyDeformer::PushVertex(size_t i, Vector3 point, float force, float dt) {
    const float s = uniformScale;
    const Vector3 o = originalVertices[i];
    // Equal to valueChange still takes force.
    if (((displacedVertices[i] - o) * s).Magnitude() > valueChange) return;
    vertexVelocities[i] += ForceStep((o - point) * s, force, dt);
}

void SquishyDeformer::AddForceToVertex(int i, Vector3 point, Vector3 /*direction*/, float force) {
    if (i < 0 || static_cast<size_t>(i) >= displacedVertices.size()) return;
    PushVertex(static_cast<size_t>(i), point, force, tb::Time::deltaTime());
}

void SquishyDeformer::AddDeformingForce(Vector3 point, Vector3 /*direction*/, float force) {
    if (displacedVertices.empty() || !CanDeform()) return;
    try {
        const Vector3 local = GetTransform().InverseTransformPoint(point);
        const float dt = tb::Time::deltaTime();
        const size_t n = displacedVertices.size();
        for (size_t i = 0; i < n; ++i) PushVertex(i, local, force, dt);
    } catch (const std::exception& e) {
        toykit::ToyServices::ReportException(e);
    }
}

}  // namespace Game_82
