/*
 * Each update copies the mesh's source vertices into working_, lets the enabled deformers change
 * that buffer through a chain of jobs, and writes the result to the mesh. Schedule is the first
 * half and Apply the second; scheduledFlags_ tells Apply whether the vertices were touched.
 * Between updates working_ holds what was last written, which lets CaptureSource tell an outside
 * edit from this component's own write.
 */
#include "platform/mesh/deform/Deformable.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/deform/Deformer.h"
#include "platform/render/MeshFilter.h"

namespace tb {

void Deformable::AddDeformer(Deformer* deformer) {
    if (!deformer) return;
    for (const Ref<Deformer>& d : deformers) {
        if (d.Get() == deformer) return;
    }
    deformers.emplace_back(deformer);
}

void Deformable::RemoveDeformer(const Deformer* deformer) {
    std::erase_if(deformers, [deformer](const Ref<Deformer>& d) { return !d || d.Get() == deformer; });
}

void Deformable::Awake() {
    TakeMesh();
}

bool Deformable::TakeMesh() {
    // Once taken, the mesh is kept and the filter is not asked again; until then each Schedule
    // retries.
    if (mesh_) return true;
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        LogOnce("Deformable.NoMesh", LogLevel::Warning,
                "Deformable: the object has no MeshFilter with a mesh");
        return false;
    }
    mesh_ = filter->GetMesh();
    mesh_->MarkDynamic();
    return true;
}

void Deformable::LateUpdate() {
    if (updateMode == UpdateMode::Auto) Deform();
}

void Deformable::Deform() {
    Apply(Schedule());
}

void Deformable::CaptureSource() {
    const std::vector<Vector3>& current = mesh_->Vertices();
    // Anything but our own last write is a new source shape. The version says "untouched" cheaply;
    // when it moved (a colour edit, say) the vertices themselves tell.
    const bool ours = mesh_->Version() == writtenVersion_ ||
                      (current.size() == working_.size() && !current.empty() &&
                       std::memcmp(current.data(), working_.data(), current.size() * sizeof(Vector3)) == 0);
    // writtenVersion_ is 0 until the first write, so before that the source is captured afresh on
    // every update.
    if (ours && source_.size() == current.size() && writtenVersion_ != 0) return;
    source_ = current;
    // The mesh now shows the new source itself, so Apply and OnDisable have nothing to restore.
    showsDeformed_ = false;
}

JobHandle Deformable::Schedule() {
    scheduledFlags_ = DataFlag::None;
    if (!TakeMesh()) return {};
    CaptureSource();
    // This must follow CaptureSource, which still needs the last written vertices in working_.
    working_.assign(source_.begin(), source_.end());
    data_.vertexCount = static_cast<int>(working_.size());
    data_.vertices = std::span<Vector3>(working_);
    data_.localToWorld = GetTransform().LocalToWorldMatrix();

    JobHandle handle;
    std::erase_if(deformers, [](const Ref<Deformer>& d) { return !d; });
    for (const Ref<Deformer>& ref : deformers) {
        Deformer* deformer = ref.Get();
        if (!deformer->IsActiveAndEnabled()) continue;
        // Each deformer waits for the one before it, so completing the last handle completes the
        // whole chain.
        handle = deformer->Process(data_, std::move(handle));
        scheduledFlags_ |= deformer->DataFlags();
    }
    return handle;
}

void Deformable::Apply(JobHandle handle) {
    // The jobs write into working_, so they must finish before it is read.
    handle.Complete();
    if (!mesh_) return;
    if (HasFlag(scheduledFlags_, DataFlag::Vertices)) {
        WriteVertices(working_);
        showsDeformed_ = true;
    } else if (showsDeformed_) {
        // Nothing deforms any more: show the source shape once, then leave the mesh alone.
        WriteVertices(source_);
        showsDeformed_ = false;
    }
    scheduledFlags_ = DataFlag::None;
}

void Deformable::WriteVertices(const std::vector<Vector3>& vertices) {
    std::vector<Vector3>& out = mesh_->EditVertices();
    out.assign(vertices.begin(), vertices.end());
    if (recalculateNormals) mesh_->RecalculateNormals();
    if (recalculateBounds) mesh_->RecalculateBounds();
    // Read after the recalculations, so that a version change they cause also counts as this
    // component's own.
    writtenVersion_ = mesh_->Version();
    // The comparison in CaptureSource reads what was written last.
    if (&vertices != &working_) working_.assign(vertices.begin(), vertices.end());
}

void Deformable::OnDisable() {
    // No later update would restore the source while the component is disabled, so it is done
    // here.
    if (mesh_ && showsDeformed_) {
        WriteVertices(source_);
        showsDeformed_ = false;
    }
}

void Deformable::DumpFields(nlohmann::json& out) const {
    out["vertexCount"] = data_.vertexCount;
    out["deformers"] = deformers.size();
    out["showsDeformed"] = showsDeformed_;
}

}  // namespace tb
