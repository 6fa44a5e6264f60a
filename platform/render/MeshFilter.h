#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/mesh/Mesh.h"

namespace tb {

// Holds the mesh that the object's MeshRenderer draws.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        instanced_ = false;
    }
    // This object's own copy, made on the first call, so deforming it leaves the shared mesh alone.
    const std::shared_ptr<Mesh>& GetMesh();

    void DumpFields(nlohmann::json& out) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool instanced_ = false;
};

}  // namespace tb
