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
    return SquishForceStep(r, force, dt);
}

void SquishyDeformer::PushVertex(size_t i, Vector3 point, float force, float dt) {
    const float s = uniformScale;
    const Vector3 o = originalVertices[i];
    // Equal to valueChange still takes force; squared, to spare a root per vertex.
    if (valueChange < 0.0f || (displacedVertices[i] - o).SqrMagnitude() * (s * s) > valueChange * valueChange)
        return;
    vertexVelocities[i] += SquishForceStep((o - point) * s, force, dt);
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
        // A negative limit lets no vertex take force.
        if (valueChange < 0.0f) return;
        const float s = uniformScale;
        const float scale2 = s * s;
        const float limit2 = valueChange * valueChange;
        const Vector3* rest = originalVertices.data();
        const Vector3* shown = displacedVertices.data();
        Vector3* velocity = vertexVelocities.data();
        // Each vertex takes its own share: batches on the job system give the serial result. The
        // loop is PushVertex's, spelled out over the arrays: every vertex of the mesh takes it,
        // finger by finger, and a call per vertex cost more than the arithmetic.
        // By value: the stores through velocity would make every captured factor a reload.
        tb::ParallelFor(0, static_cast<int>(displacedVertices.size()), kVertexBatch, [=](int from, int to) {
            for (int i = from; i < to; ++i) {
                const Vector3 o = rest[i];
                if ((shown[i] - o).SqrMagnitude() * scale2 > limit2) continue;
                velocity[i] += SquishForceStep((o - local) * s, force, dt);
            }
        });
    } catch (const std::exception& e) {
        toykit::ToyServices::ReportException(e);
    }
}

}  // namespace Game_82
