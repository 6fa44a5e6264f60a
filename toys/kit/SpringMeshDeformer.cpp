#include "toys/kit/SpringMeshDeformer.h"

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/base/Jobs.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace toykit {

using tb::Vector3;

bool SpringMeshDeformer::SetUpSpringMesh() {
    tb::MeshFilter* filter = GetComponent<tb::MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        tb::LogOnce("SpringMeshDeformer.NoMesh", tb::LogLevel::Warning,
                    "SpringMeshDeformer: the object has no MeshFilter with a mesh");
        return false;
    }
    uniformScale = GetTransform().LocalScale().x;
    deformingMesh = filter->GetMesh();
    deformingMesh->MarkDynamic();
    originalVertices = deformingMesh->Vertices();
    displacedVertices = originalVertices;
    vertexVelocities.assign(originalVertices.size(), Vector3::zero());
    WeldSeams();
    m_isStart = true;
    return true;
}

void SpringMeshDeformer::Update() {
    if (m_isStart) StepSprings(tb::Time::deltaTime());
}

bool SpringMeshDeformer::CanDeform() {
    // Below this a frame's step moves a vertex by more than a float can hold.
    constexpr float kSmallestScale = 1e-6f;
    if (std::isfinite(uniformScale) && std::fabs(uniformScale) >= kSmallestScale) {
        warnedScale_ = false;
        return true;
    }
    if (!warnedScale_) {
        tb::LogWarning("SpringMeshDeformer on \"", Owner().Name(), "\": its scale is ", uniformScale,
                       ", so the mesh is not deformed");
        warnedScale_ = true;
    }
    return false;
}

void SpringMeshDeformer::UpdateVertex(int i) {
    if (i < 0 || static_cast<size_t>(i) >= displacedVertices.size() || !CanDeform()) return;
    StepVertex(static_cast<size_t>(i), tb::Time::deltaTime());
}

void SpringMeshDeformer::StepVertex(size_t i, float dt) {
    const float s = uniformScale;
    Vector3 v = vertexVelocities[i];
    // The offset is in mesh units, so s turns it into scaled units. With s = 0.1, springForce =
    // 20, dt = 0.02 and an offset of 1, a resting vertex gains -0.04; damping 5 then leaves
    // -0.036.
    v -= (displacedVertices[i] - originalVertices[i]) * (s * springForce * dt);
    v *= 1.0f - damping * dt;
    vertexVelocities[i] = v;
    // Uses the velocity just updated and divides by s to return to mesh units: -0.036 · 0.02 / 0.1
    // moves the vertex by -0.0072.
    displacedVertices[i] += v * (dt / s);
}

void SpringMeshDeformer::StepSprings(float dt) {
    if (!deformingMesh || !CanDeform()) return;
    std::vector<Vector3>& shown = deformingMesh->EditVertices();
    const size_t n = displacedVertices.size();
    shown.resize(n);
    // Vertices step independently, so batches on the job system give the serial result. The
    // step is StepVertex's over the arrays, its factors worked out once for the frame.
    const float s = uniformScale;
    const float pull = s * springForce * dt;
    const float keep = 1.0f - damping * dt;
    const float move = dt / s;
    const Vector3* rest = originalVertices.data();
    Vector3* position = displacedVertices.data();
    Vector3* velocity = vertexVelocities.data();
    Vector3* out = shown.data();
    // By value: the stores through the arrays would make every captured factor a reload.
    tb::ParallelFor(0, static_cast<int>(n), kVertexBatch, [=](int from, int to) {
        // Component by component: copies of whole vectors went through the stack, and reading
        // one back waited on the stores just made, which cost more than the step itself.
        for (int i = from; i < to; ++i) {
            Vector3& v = velocity[i];
            Vector3& p = position[i];
            const Vector3& r = rest[i];
            const float vx = (v.x - (p.x - r.x) * pull) * keep;
            const float vy = (v.y - (p.y - r.y) * pull) * keep;
            const float vz = (v.z - (p.z - r.z) * pull) * keep;
            v.x = vx;
            v.y = vy;
            v.z = vz;
            const float px = p.x + vx * move;
            const float py = p.y + vy * move;
            const float pz = p.z + vz * move;
            p.x = px;
            p.y = py;
            p.z = pz;
            out[i].x = px;
            out[i].y = py;
            out[i].z = pz;
        }
    });
    // Once, when the frame is drawn: a deformation layer over the spring's shape recalculates
    // them after its own write, and one pass serves both.
    deformingMesh->RecalculateNormalsBeforeDraw();
}

void SpringMeshDeformer::ResetShape() {
    displacedVertices = originalVertices;
    vertexVelocities.assign(originalVertices.size(), Vector3::zero());
}

void SpringMeshDeformer::WeldSeams() {
    // Exact bit patterns: a seam's copies are made from the same numbers.
    std::unordered_map<uint64_t, std::vector<uint32_t>> byPosition;
    auto key = [](const Vector3& p) {
        uint32_t bits[3];
        std::memcpy(bits, &p, sizeof bits);
        uint64_t h = 1469598103934665603ull;
        for (uint32_t b : bits) h = (h ^ b) * 1099511628211ull;
        return h;
    };
    for (size_t i = 0; i < originalVertices.size(); ++i)
        byPosition[key(originalVertices[i])].push_back(static_cast<uint32_t>(i));
    std::vector<std::vector<uint32_t>> seams;
    for (auto& [k, group] : byPosition) {
        if (group.size() < 2) continue;
        // A hash may join different points; split the group by exact position.
        while (!group.empty()) {
            const Vector3 p = originalVertices[group.front()];
            std::vector<uint32_t> same, rest;
            for (uint32_t index : group) {
                const Vector3 q = originalVertices[index];
                (q.x == p.x && q.y == p.y && q.z == p.z ? same : rest).push_back(index);
            }
            if (same.size() > 1) seams.push_back(std::move(same));
            group = std::move(rest);
        }
    }
    deformingMesh->SetNormalWelds(seams);
}

void SpringMeshDeformer::DumpFields(nlohmann::json& out) const {
    out["springForce"] = springForce;
    out["damping"] = damping;
    out["valueChange"] = valueChange;
    out["uniformScale"] = uniformScale;
    out["vertexCount"] = displacedVertices.size();
    float deepest = 0.0f;
    for (size_t i = 0; i < displacedVertices.size(); ++i) {
        // Mesh units times the scale, to match the units of the springs.
        deepest = std::max(deepest, (displacedVertices[i] - originalVertices[i]).Magnitude() * uniformScale);
    }
    out["largestDisplacement"] = deepest;
    out["m_isStart"] = m_isStart;
}

}  // namespace toykit
