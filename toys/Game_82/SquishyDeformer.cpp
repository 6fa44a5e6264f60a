#include "toys/Game_82/SquishyDeformer.h"

#include <cmath>
#include <exception>

#include "platform/base/Jobs.h"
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
    const float length = std::sqrt(r2);
    if (!(length > 1e-5f)) return Vector3::zero();
    const float soft = 1.0f + r2;
    // One division for the whole step: every vertex of the mesh takes it, finger by finger.
    return r * (force * dt / (soft * soft * soft * length));
}

void SquishyDeformer::PushVertex(size_t i, Vector3 point, float force, float dt) {
    const float s = uniformScale;
    const Vector3 o = originalVertices[i];
    // Equal to valueChange still takes force; squared, to spare a root per vertex.
    if (valueChange < 0.0f || (displacedVertices[i] - o).SqrMagnitude() * (s * s) > valueChange * valueChange)
        return;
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
        // Each vertex takes its own share: batches on the job system give the serial result.
        tb::ParallelFor(0, static_cast<int>(displacedVertices.size()), kVertexBatch, [&](int from, int to) {
            for (int i = from; i < to; ++i) PushVertex(static_cast<size_t>(i), local, force, dt);
        });
    } catch (const std::exception& e) {
        toykit::ToyServices::ReportException(e);
    }
}

}  // namespace Game_82
