/*
 * Turns the settings into a SquishyJob and schedules it over the mesh's vertices; the arithmetic
 * itself lives in the job. The setters keep the factor finite and the falloff at 0 or above before
 * Process copies both.
 */
#include "toys/Game_82/DeformerSquishy.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/deform/DeformerRegistry.h"
#include "platform/mesh/deform/ParallelForJob.h"
#include "toys/Game_82/SquishyJob.h"

namespace Game_82 {

void DeformerSquishy::Register() {
    tb::DeformerRegistry::Register<DeformerSquishy>(kName, kDescription);
}

void DeformerSquishy::SetFactor(float value) {
    if (!std::isfinite(value)) {
        tb::LogOnce("Game_82.DeformerSquishy.Factor", tb::LogLevel::Warning,
                    "DeformerSquishy: a factor that is not a finite number switches the deformer off");
        value = 0.0f;
    }
    factor = value;
}

void DeformerSquishy::SetFalloff(float value) {
    falloff = value > 0.0f ? value : 0.0f;  // NaN too
}

tb::Transform* DeformerSquishy::Center() {
    if (!center) center = &GetTransform();
    return center.Get();
}

tb::JobHandle DeformerSquishy::Process(tb::MeshData& data, tb::JobHandle dependency) {
    // Handing back the dependency keeps the chain of jobs intact when this one has nothing to do.
    if (tb::Mathf::Approximately(factor, 0.0f)) return dependency;
    const tb::Transform* axis = Center();
    SquishyJob job;
    job.factor = factor;
    job.falloff = falloff;
    // Mesh to world, then world to the centre's frame, so the centre's own scale also changes the
    // distances the job measures.
    job.meshToAxis = axis->WorldToLocalMatrix() * data.localToWorld;
    job.axisToMesh = job.meshToAxis.Inverse();
    // The job holds a bare pointer, so the buffer must not move until the returned handle
    // completes.
    job.vertices = data.vertices.data();
    return tb::ScheduleParallelFor(job, data.vertexCount, kBatchSize, std::move(dependency));
}

void DeformerSquishy::DumpFields(nlohmann::json& out) const {
    out["factor"] = factor;
    out["falloff"] = falloff;
}

}  // namespace Game_82
