/*
 * Builds a collision shape from a mesh's vertices, scaled before use. Convex colliders and those
 * on a body get a hull, and the rest get a triangle mesh with a bounding volume tree. Every path
 * that finds nothing to build returns with out.shape untouched, which means there is nothing to
 * collide with.
 */
#include "platform/physics/MeshCollider.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Str.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/detail/ColliderShape.h"

namespace tb {

namespace {

// Bullet rounds convex hulls by their margin on the outside; the hull is shrunk by the margin
// first, so the rounded hull has the mesh's own size.
constexpr float HullMargin = 0.02f;

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

uint64_t MeshCollider::ShapeSource() const {
    // The version rises when the mesh is edited in place, which ShapeChanged would not notice.
    return mesh_ ? mesh_->Version() : 0;
}

void MeshCollider::BuildShape(detail::ColliderShape& out, Vector3 s) const {
    if (!mesh_ || mesh_->Vertices().empty()) return;
    std::vector<Vector3> points;
    points.reserve(mesh_->Vertices().size());
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (const Vector3& v : mesh_->Vertices()) {
        points.push_back(Vector3::Scale(v, s));
        const btVector3 p(points.back().x, points.back().y, points.back().z);
        lo.setMin(p);
        hi.setMax(p);
    }
    const btVector3 extent = hi - lo;
    // This is the volume of the bounding box, not of the hull. The floor keeps it above zero for
    // flat meshes.
    out.volume = std::max(extent.x() * extent.y() * extent.z(), 1e-9f);

    // The caller must set out.forBody before the build, since it decides the kind of shape.
    if (!convex_ && out.forBody) {
        LogOnce(Str("physics.mesh-on-body.", InstanceId()), LogLevel::Warning,
                Str("MeshCollider on '", Name(),
                    "' belongs to a Rigidbody, which needs a convex shape; using the hull"));
    }
    if (convex_ || out.forBody) {
        btConvexHullComputer hull;
        // The stride lets Bullet read three floats from the start of each Vector3. The last
        // argument limits the shrinking to a quarter of the hull's inner radius, so an inner
        // radius of 0.04 allows 0.01 instead of 0.02. The result is the distance really used, and
        // it must become the margin for the size to come out right.
        const btScalar shrunk = hull.compute(&points[0].x, static_cast<int>(sizeof(Vector3)),
                                             static_cast<int>(points.size()), HullMargin, 0.25f);
        auto shape = std::make_unique<btConvexHullShape>();
        if (shrunk > 0.0f && hull.vertices.size() >= 4) {
            // Passing false puts off the bounds update for each point; recalcLocalAabb does it
            // once, after the margin is set, because the bounds include the margin.
            for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
            shape->setMargin(shrunk);
        } else {
            // Flat or tiny: no inside to shrink into, so a thin rounding it is.
            for (const Vector3& p : points) shape->addPoint(btVector3(p.x, p.y, p.z), false);
            shape->setMargin(0.005f);
        }
        shape->recalcLocalAabb();
        // A quarter of the smallest extent: 2 by 1 by 0.4 gives 0.1.
        out.innerRadius = 0.5f * std::min({extent.x(), extent.y(), extent.z()}) * 0.5f;
        out.shape = std::move(shape);
        return;
    }

    const std::vector<uint32_t>& indices = mesh_->Triangles();
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    bool skipped = false;
    // Written as i + 2 so that an incomplete last triple is ignored and an empty list cannot wrap
    // around.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= points.size() || b >= points.size() || c >= points.size()) {
            skipped = true;
            continue;
        }
        auto at = [&](uint32_t k) { return btVector3(points[k].x, points[k].y, points[k].z); };
        triangles->addTriangle(at(a), at(b), at(c), false);
    }
    if (skipped) {
        LogOnce(
            Str("physics.mesh-index.", InstanceId()), LogLevel::Warning,
            Str("MeshCollider on '", Name(), "': triangles with indices past the vertices were left out"));
    }
    if (triangles->getNumTriangles() == 0) return;
    out.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true, true);
    // The Bullet shape keeps a bare pointer to the triangle data, so the data is handed over with
    // it and must live at least as long as the shape.
    out.triangles = std::move(triangles);
    out.innerRadius = 0.0f;
}

void MeshCollider::DumpFields(nlohmann::json& out) const {
    Collider::DumpFields(out);
    out["convex"] = convex_;
    out["mesh"] = mesh_ ? mesh_->Name() : "";
}

}  // namespace tb
