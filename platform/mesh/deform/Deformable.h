#pragma once

#include <memory>
#include <vector>

#include "platform/base/JobHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/mesh/deform/DataFlag.h"
#include "platform/mesh/deform/MeshData.h"

namespace tb {

class Deformer;
class Mesh;
class MeshFilter;

// Runs a stack of deformers over the mesh of its object's MeshFilter (which it needs), every
// frame after the scene's updates. Each update starts from the source shape: the mesh as it was
// before this component last wrote to it, so a component that moves the vertices itself each frame
// (a spring mesh) is deformed on top of, and nothing accumulates from frame to frame. The
// deformers' work runs as jobs chained in stack order; the update waits for them, writes the
// vertices back and recalculates normals and bounds.
class Deformable : public Component {
public:
    enum class UpdateMode {
        Auto,    // every frame, in LateUpdate
        Manual,  // only when Deform (or Schedule and Apply) is called
    };

    // Set in the scene.
    UpdateMode updateMode = UpdateMode::Auto;
    bool recalculateNormals = true;
    bool recalculateBounds = true;
    // Applied in this order; empty and disabled entries are passed over.
    std::vector<Ref<Deformer>> deformers;

    void AddDeformer(Deformer* deformer);
    void RemoveDeformer(const Deformer* deformer);

    // One whole update: Schedule, wait, Apply.
    void Deform();
    // Gathers the source shape into the working buffer and hands it to every active deformer;
    // returns the handle of the last one. Call Apply once it has completed (Apply completes it).
    JobHandle Schedule();
    void Apply(JobHandle handle);

    // The mesh being deformed (this object's own instance), null before Awake or without a filter.
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    // The working buffer of the last update.
    const MeshData& Data() const { return data_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    bool TakeMesh();
    void CaptureSource();
    void WriteVertices(const std::vector<Vector3>& vertices);

    std::shared_ptr<Mesh> mesh_;
    std::vector<Vector3> source_;
    std::vector<Vector3> working_;
    MeshData data_;
    DataFlag scheduledFlags_ = DataFlag::None;
    // The mesh's version right after this component last wrote it, and whether it then showed a
    // deformed shape rather than the source.
    uint32_t writtenVersion_ = 0;
    bool showsDeformed_ = false;
};

}  // namespace tb
