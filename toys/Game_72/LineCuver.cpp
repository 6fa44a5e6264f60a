/*
 * Opens a tape by moving its upper vertices sideways. `Awake` keeps the rest shape, and `Bend`
 * works from it each time, so shifts never add up and a lowered pull can be raised again.
 */
#include "toys/Game_72/LineCuver.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Game_72 {

void LineCuver::Awake() {
    tb::MeshFilter* filter = GetComponent<tb::MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        tb::LogError("Game_72: a tape has no mesh to bend");
        return;
    }
    mesh_ = filter->GetMesh();
    mesh_->MarkDynamic();
    vertices = mesh_->Vertices();
    displacedVertices = vertices;
}

void LineCuver::Bend(tb::Vector3 pull) {
    if (!mesh_) return;
    // In the tape's own space: a pull at 0.6 with `distanceUp` 0.24 shifts vertices with z over
    // 0.84.
    const float p = GetTransform().InverseTransformPoint(pull).z;
    const float shift = rangePosX * static_cast<float>(Direction);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const tb::Vector3& v = vertices[i];
        displacedVertices[i] = {p + distanceUp < v.z ? v.x + shift : v.x, v.y, v.z};
    }
    mesh_->EditVertices() = displacedVertices;
    // Moved vertices leave the old normals stale.
    mesh_->RecalculateNormals();
}

void LineCuver::DumpFields(nlohmann::json& out) const {
    out["Direction"] = Direction;
    out["rangePosX"] = rangePosX;
    out["distanceUp"] = distanceUp;
    out["vertices"] = vertices.size();
}

}  // namespace Game_72
