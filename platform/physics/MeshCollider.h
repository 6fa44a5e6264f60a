#pragma once

#include <memory>

#include "platform/physics/Collider.h"

namespace tb {

class Mesh;

// A collider shaped by a mesh: its convex hull when convex is set, else its triangles. Triangle
// meshes are for static colliders; on a Rigidbody the hull is used instead (with a log line).
// Editing the mesh rebuilds the shape at the next step.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool Convex() const { return convex_; }
    void SetConvex(bool convex);

    void DumpFields(nlohmann::json& out) const override;

protected:
    void BuildShape(detail::ColliderShape& out, Vector3 lossyScale) const override;
    uint64_t ShapeSource() const override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace tb
