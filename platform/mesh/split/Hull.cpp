/*
 * Turns a mesh into a hull and back. FromMesh copies the vertex arrays, splits the index buffer
 * into one list per submesh, makes normals if needed, and welds the vertices into the shared
 * points that a split works with. MakeMesh joins the lists again and leaves the shared points out,
 * so they are worked out anew if that mesh goes through FromMesh. An optional vertex array is
 * either full length or empty, and MakeMesh passes on only those that are filled.
 */
#include "platform/mesh/split/Hull.h"

#include <algorithm>
#include <cmath>

#include "platform/mesh/Mesh.h"
#include "platform/mesh/detail/WeldPositions.h"

namespace tb {

Hull Hull::FromMesh(const Mesh& mesh, HullKind kind) {
    Hull hull;
    hull.kind_ = kind;
    hull.positions_ = mesh.Vertices();
    const size_t n = hull.positions_.size();
    // An array of any other length is dropped, which keeps later indexing by vertex within range.
    auto take = [n](const auto& from, auto& to) {
        if (from.size() == n) to = from;
    };
    take(mesh.Tangents(), hull.tangents_);
    take(mesh.UV(), hull.uv_);
    take(mesh.UV2(), hull.uv2_);
    take(mesh.Colors(), hull.colors_);

    const std::vector<uint32_t>& all = mesh.Triangles();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const SubMeshDescriptor d = mesh.GetSubMesh(s);
        // Added even if no triangle survives, so submesh numbers stay those of the mesh.
        std::vector<uint32_t>& out = hull.subMeshes_.emplace_back();
        const size_t end = std::min(all.size(), static_cast<size_t>(d.indexStart) + d.indexCount);
        for (size_t i = d.indexStart; i + 2 < end; i += 3) {
            if (all[i] >= n || all[i + 1] >= n || all[i + 2] >= n) continue;
            out.insert(out.end(), {all[i], all[i + 1], all[i + 2]});
        }
    }

    if (mesh.Normals().size() == n) {
        hull.normals_ = mesh.Normals();
    } else {
        hull.normals_.assign(n, Vector3::zero());
        for (const auto& list : hull.subMeshes_) {
            for (size_t i = 0; i + 2 < list.size(); i += 3) {
                const Vector3 a = hull.positions_[list[i]], b = hull.positions_[list[i + 1]],
                              c = hull.positions_[list[i + 2]];
                // Left unnormalized, the cross product weights each face by its area in the sum.
                const Vector3 face = Vector3::Cross(b - a, c - a);
                for (int k = 0; k < 3; ++k) hull.normals_[list[i + static_cast<size_t>(k)]] += face;
            }
        }
        // Vertices without a usable sum, such as those no triangle names, get up.
        for (Vector3& v : hull.normals_) v = v.SqrMagnitude() > 0 ? v.Normalized() : Vector3::up();
    }

    const Bounds& bounds = mesh.GetBounds();
    const Vector3 size = bounds.Size();
    const float extent = std::max({size.x, size.y, size.z});
    int points = 0;
    // The reach follows the size: a mesh 2 wide welds within 2e-5. The floor covers a mesh with no
    // extent.
    const std::vector<int> ids =
        detail::WeldPositions(hull.positions_, std::max(extent * 1e-5f, 1e-9f), &points);
    hull.point_.assign(ids.begin(), ids.end());
    hull.pointPositions_.assign(static_cast<size_t>(points), Vector3::zero());
    std::vector<char> seen(static_cast<size_t>(points), 0);
    for (size_t i = 0; i < n; ++i) {
        const size_t p = hull.point_[i];
        // The first vertex of a point sets its position, the same one WeldPositions measured the
        // others against.
        if (!seen[p]) {
            seen[p] = 1;
            hull.pointPositions_[p] = hull.positions_[i];
        }
    }
    return hull;
}

int Hull::TriangleCount() const {
    size_t count = 0;
    for (const auto& list : subMeshes_) count += list.size() / 3;
    return static_cast<int>(count);
}

bool Hull::IsEmpty() const {
    return positions_.size() < 3 || TriangleCount() < 1;
}

void Hull::Clear() {
    *this = Hull();
}

std::shared_ptr<Mesh> Hull::MakeMesh(std::string name) const {
    auto mesh = Mesh::Create(std::move(name));
    mesh->SetVertices(positions_);
    mesh->SetNormals(normals_);
    if (!tangents_.empty()) mesh->SetTangents(tangents_);
    if (!uv_.empty()) mesh->SetUV(uv_);
    if (!uv2_.empty()) mesh->SetUV2(uv2_);
    if (!colors_.empty()) mesh->SetColors(colors_);
    if (subMeshes_.size() <= 1) {
        mesh->SetTriangles(subMeshes_.empty() ? std::vector<uint32_t>() : subMeshes_[0]);
        return mesh;
    }
    std::vector<uint32_t> all;
    std::vector<SubMeshDescriptor> parts;
    for (const auto& list : subMeshes_) {
        // The start is taken before the list is appended: lists of 6 and 3 indices give {0, 6} and
        // {6, 3}.
        parts.push_back({static_cast<uint32_t>(all.size()), static_cast<uint32_t>(list.size())});
        all.insert(all.end(), list.begin(), list.end());
    }
    mesh->SetTriangles(std::move(all), std::move(parts));
    return mesh;
}

}  // namespace tb
