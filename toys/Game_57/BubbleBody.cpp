/*
 * Hands the regions of a shape one cached mesh and recalculates its normals in LateUpdate, only
 * when MarkMoved was called since the last time.
 */
#include "toys/Game_57/BubbleBody.h"

#include "platform/mesh/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Game_57 {

std::shared_ptr<tb::Mesh> BubbleBody::Mesh() {
    if (!mesh_) {
        if (tb::MeshFilter* filter = GetComponent<tb::MeshFilter>(); filter && filter->SharedMesh())
            mesh_ = filter->GetMesh();
    }
    return mesh_;
}

void BubbleBody::LateUpdate() {
    if (!moved_ || !mesh_) return;
    moved_ = false;
    mesh_->RecalculateNormals();
    ++recalculations_;
}

}  // namespace Game_57
