#include "toys/kit/SpringMeshDeformer.h"

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <unordered_map>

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
    FindSeams();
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
    v -= (displacedVertices[i] - originalVertices[i]) * (s * springForce * dt);
    v *= 1.0f - damping * dt;
    vertexVelocities[i] = v;
    displacedVertices[i] += v * (dt / s);
}

void SpringMeshDeformer::StepSprings(float dt) {
    if (!deformingMesh || !CanDeform()) return;
    const size_t n = displacedVertices.size();
    for (size_t i = 0; i < n; ++i) StepVertex(i, dt);
    deformingMesh->EditVertices().assign(displacedVertices.begin(), displacedVertices.end());
    deformingMesh->RecalculateNormals();
    MergeSeamNormals();
}

void SpringMeshDeformer::ResetShape() {
    displacedVertices = originalVertices;
    vertexVelocities.assign(originalVertices.size(), Vector3::zero());
}

void SpringMeshDeformer::FindSeams() {
    seamVertices_.clear();
    seamStarts_.clear();
    // Exact bit patterns: a seam's copies are made from the same numbers.
    std::unordered_map<uint64_t, std::vector<int>> byPosition;
    auto key = [](const Vector3& p) {
        uint32_t bits[3];
        std::memcpy(bits, &p, sizeof bits);
        uint64_t h = 1469598103934665603ull;
        for (uint32_t b : bits) h = (h ^ b) * 1099511628211ull;
        return h;
    };
    for (size_t i = 0; i < originalVertices.size(); ++i)
        byPosition[key(originalVertices[i])].push_back(static_cast<int>(i));
    for (auto& [k, group] : byPosition) {
        if (group.size() < 2) continue;
        // A hash may join different points; split the group by exact position.
        while (!group.empty()) {
            const Vector3 p = originalVertices[static_cast<size_t>(group.front())];
            std::vector<int> same, rest;
            for (int index : group) {
                const Vector3 q = originalVertices[static_cast<size_t>(index)];
                (q.x == p.x && q.y == p.y && q.z == p.z ? same : rest).push_back(index);
            }
            if (same.size() > 1) {
                seamStarts_.push_back(static_cast<int>(seamVertices_.size()));
                seamVertices_.insert(seamVertices_.end(), same.begin(), same.end());
            }
            group = std::move(rest);
        }
    }
    seamStarts_.push_back(static_cast<int>(seamVertices_.size()));
}

void SpringMeshDeformer::MergeSeamNormals() {
    if (seamStarts_.size() < 2) return;
    std::vector<Vector3>& normals = deformingMesh->EditNormals();
    if (normals.size() != displacedVertices.size()) return;
    for (size_t g = 0; g + 1 < seamStarts_.size(); ++g) {
        Vector3 sum = Vector3::zero();
        for (int k = seamStarts_[g]; k < seamStarts_[g + 1]; ++k)
            sum += normals[static_cast<size_t>(seamVertices_[static_cast<size_t>(k)])];
        const Vector3 n = sum.Normalized();
        for (int k = seamStarts_[g]; k < seamStarts_[g + 1]; ++k)
            normals[static_cast<size_t>(seamVertices_[static_cast<size_t>(k)])] = n;
    }
}

void SpringMeshDeformer::DumpFields(nlohmann::json& out) const {
    out["springForce"] = springForce;
    out["damping"] = damping;
    out["valueChange"] = valueChange;
    out["uniformScale"] = uniformScale;
    out["vertexCount"] = displacedVertices.size();
    float deepest = 0.0f;
    for (size_t i = 0; i < displacedVertices.size(); ++i) {
        deepest = std::max(deepest, (displacedVertices[i] - originalVertices[i]).Magnitude() * uniformScale);
    }
    out["largestDisplacement"] = deepest;
    out["m_isStart"] = m_isStart;
}

}  // namespace toykit
