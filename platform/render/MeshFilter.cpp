/*
 * Gives an object its own mesh copy on demand and reports mesh details for dumps.
 */
#include "platform/render/MeshFilter.h"

#include <nlohmann/json.hpp>

namespace tb {

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() {
    // The flag stops later calls from cloning the copy again.
    if (mesh_ && !instanced_) {
        mesh_ = mesh_->Clone();
        mesh_->SetName(mesh_->Name() + " (Instance)");
        instanced_ = true;
    }
    return mesh_;
}

void MeshFilter::DumpFields(nlohmann::json& out) const {
    out["mesh"] = mesh_ ? mesh_->Name() : "";
    out["vertices"] = mesh_ ? mesh_->VertexCount() : 0;
}

}  // namespace tb
