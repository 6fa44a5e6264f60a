/*
 * Reduces a convex collider's mesh to at most 26 of its own vertices. Apply swaps the collider's
 * mesh for the result of HullProxyMesh, and since that result has no triangles, running it from
 * both Awake and Start converts a mesh once.
 */
#include "toys/kit/shatter/HullProxy.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "platform/mesh/Mesh.h"
#include "platform/physics/MeshCollider.h"

namespace toykit {

namespace {

// The 3 x 3 x 3 grid of signs without its centre: 27 - 1 = 26. Lengths differ, which does no harm,
// as dot products are compared only within one direction.
std::array<tb::Vector3, 26> CubeDirections() {
    std::array<tb::Vector3, 26> out;
    size_t n = 0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (x || y || z)
                    out[n++] =
                        tb::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    return out;
}

}  // namespace

std::shared_ptr<tb::Mesh> HullProxyMesh(const tb::Mesh& mesh) {
    static const std::array<tb::Vector3, 26> kDirections = CubeDirections();
    const std::vector<tb::Vector3>& vertices = mesh.Vertices();
    auto proxy = tb::Mesh::Create(mesh.Name() + ".hull");
    if (vertices.empty()) return proxy;
    std::array<float, 26> best;
    // The lowest float, not zero: a mesh lying wholly on the far side of the origin has only
    // negative dot products.
    best.fill(-std::numeric_limits<float>::max());
    std::array<size_t, 26> at{};
    for (size_t i = 0; i < vertices.size(); ++i) {
        for (size_t d = 0; d < kDirections.size(); ++d) {
            const float s = tb::Vector3::Dot(vertices[i], kDirections[d]);
            // Ties keep the lowest index, so vertices doubled at one position yield a single
            // point.
            if (s > best[d]) {
                best[d] = s;
                at[d] = i;
            }
        }
    }
    // A corner that is furthest along several directions is one point of the hull.
    std::sort(at.begin(), at.end());
    std::vector<tb::Vector3> points;
    points.reserve(at.size());
    for (size_t k = 0; k < at.size(); ++k)
        if (k == 0 || at[k] != at[k - 1]) points.push_back(vertices[at[k]]);
    proxy->SetVertices(std::move(points));
    return proxy;
}

void HullProxy::Awake() {
    Apply();
}

void HullProxy::Start() {
    Apply();
}

void HullProxy::Apply() {
    auto* collider = GetComponent<tb::MeshCollider>();
    if (!collider || !collider->Convex() || !collider->SharedMesh()) return;
    const std::shared_ptr<tb::Mesh>& mesh = collider->SharedMesh();
    // Already a proxy: it has no triangles.
    if (mesh->Triangles().empty()) return;
    collider->SetSharedMesh(HullProxyMesh(*mesh));
}

}  // namespace toykit
