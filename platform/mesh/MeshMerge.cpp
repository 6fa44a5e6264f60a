/*
 * Joins placed mesh parts into one set of vertex arrays and one index list, grouped by submesh. A
 * first pass drops unusable parts and settles which optional arrays the result carries; the kept
 * parts are then sorted by submesh and appended one after another, with FaceNormals filling in for
 * a part whose normals don't match its vertices. The sort has to come before the append, because
 * each submesh is a single unbroken run of indices.
 */
#include "platform/mesh/MeshMerge.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/base/Log.h"

namespace tb {

namespace {

// Area-weighted normals of a part that has none (its own triangles only).
std::vector<Vector3> FaceNormals(const Mesh& mesh) {
    const std::vector<Vector3>& v = mesh.Vertices();
    const std::vector<uint32_t>& t = mesh.Triangles();
    std::vector<Vector3> n(v.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] >= v.size() || t[i + 1] >= v.size() || t[i + 2] >= v.size()) continue;
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        for (int k = 0; k < 3; ++k) n[t[i + static_cast<size_t>(k)]] += face;
    }
    // A vertex that no triangle uses, or whose faces cancel out, has no direction to normalize, so
    // it gets up.
    for (Vector3& x : n) x = x.SqrMagnitude() > 0 ? x.Normalized() : Vector3::up();
    return n;
}

}  // namespace

std::shared_ptr<Mesh> MergeMeshes(std::span<const MeshPart> parts, std::string name) {
    std::vector<size_t> order;
    // One part with UVs or colours is enough to give the result that array, but a single part
    // without tangents drops the copied ones for all parts: there is no neutral tangent to fill
    // in.
    bool anyUv = false, anyUv2 = false, anyColor = false, allTangents = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const MeshPart& part = parts[i];
        if (!part.mesh) {
            LogWarning("MergeMeshes: part ", i, " has no mesh; left out");
            continue;
        }
        const float det = part.transform.Determinant();
        // The matrix is inverted further down, so it must not be singular. A uniform scale of 1e-5
        // gives 1e-15 and passes; the negated test also turns away a NaN determinant.
        if (!(std::fabs(det) > 1e-18f)) {
            LogWarning("MergeMeshes: part ", i, " ('", part.mesh->Name(),
                       "') is flattened by its matrix; left out");
            continue;
        }
        const Mesh& m = *part.mesh;
        const size_t n = m.Vertices().size();
        anyUv |= m.UV().size() == n && n > 0;
        anyUv2 |= m.UV2().size() == n && n > 0;
        anyColor |= part.color.has_value() || (m.Colors().size() == n && n > 0);
        allTangents &= m.Tangents().size() == n;
        order.push_back(i);
    }
    // Stable, so parts of the same submesh keep the caller's order. Negative submesh numbers count
    // as 0, here and when the slot is chosen.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::max(parts[a].subMesh, 0) < std::max(parts[b].subMesh, 0);
    });

    std::vector<Vector3> positions, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv, uv2;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    std::vector<SubMeshDescriptor> subMeshes;
    size_t vertexTotal = 0, indexTotal = 0;
    for (size_t i : order) {
        vertexTotal += parts[i].mesh->Vertices().size();
        indexTotal += parts[i].mesh->Triangles().size();
    }
    positions.reserve(vertexTotal);
    normals.reserve(vertexTotal);
    if (allTangents) tangents.reserve(vertexTotal);
    if (anyUv) uv.reserve(vertexTotal);
    if (anyUv2) uv2.reserve(vertexTotal);
    if (anyColor) colors.reserve(vertexTotal);
    indices.reserve(indexTotal);
    for (size_t i : order) {
        const MeshPart& part = parts[i];
        const Mesh& m = *part.mesh;
        const int slot = std::max(part.subMesh, 0);
        // Skipped numbers become empty submeshes, so material slots keep their place. With parts
        // in 0 and 2, the first drawing 36 indices, submesh 1 is {36, 0} and submesh 2 starts at
        // 36.
        while (static_cast<int>(subMeshes.size()) <= slot) {
            subMeshes.push_back({static_cast<uint32_t>(indices.size()), 0});
        }
        const Matrix4x4& matrix = part.transform;
        const Matrix4x4 normalMatrix = matrix.Inverse().Transpose();
        const float sign = matrix.Determinant() < 0 ? -1.0f : 1.0f;
        const std::vector<Vector3>& v = m.Vertices();
        const size_t n = v.size();
        const uint32_t base = static_cast<uint32_t>(positions.size());
        // Computed in part space, from the part's own winding, so these normals go through the
        // same matrix as supplied ones.
        const std::vector<Vector3> ownNormals =
            m.Normals().size() == n ? std::vector<Vector3>{} : FaceNormals(m);
        const std::vector<Vector3>& partNormals = ownNormals.empty() ? m.Normals() : ownNormals;
        const bool hasColors = m.Colors().size() == n;
        const Color tint = part.color.value_or(Color::white());
        for (size_t k = 0; k < n; ++k) {
            positions.push_back(matrix.MultiplyPoint3x4(v[k]));
            normals.push_back(normalMatrix.MultiplyVector(partNormals[k]).Normalized());
            if (allTangents) {
                const Vector4 t = m.Tangents()[k];
                const Vector3 d = matrix.MultiplyVector(Vector3(t.x, t.y, t.z)).Normalized();
                // A mirror flips the handedness of normal and tangent, so w changes sign to keep
                // the bitangent on the right side.
                tangents.emplace_back(d.x, d.y, d.z, t.w * sign);
            }
            if (anyUv) uv.push_back(m.UV().size() == n ? m.UV()[k] : Vector2::zero());
            if (anyUv2) uv2.push_back(m.UV2().size() == n ? m.UV2()[k] : Vector2::zero());
            if (anyColor) colors.push_back((hasColors ? m.Colors()[k] : Color::white()) * tint);
        }
        const std::vector<uint32_t>& t = m.Triangles();
        for (size_t k = 0; k + 2 < t.size(); k += 3) {
            // Checked against this part's own count: once base is added, a stray index could land
            // on another part's vertex.
            if (t[k] >= n || t[k + 1] >= n || t[k + 2] >= n) continue;
            // A mirror turns clockwise into counter-clockwise; swapping two corners turns it back.
            indices.push_back(base + t[k]);
            indices.push_back(base + (sign < 0 ? t[k + 2] : t[k + 1]));
            indices.push_back(base + (sign < 0 ? t[k + 1] : t[k + 2]));
        }
        // Measured from the submesh's start after each part, so parts sharing a slot add up: from
        // start 36, list lengths of 72 and then 108 give counts of 36 and then 72.
        subMeshes[static_cast<size_t>(slot)].indexCount =
            static_cast<uint32_t>(indices.size()) - subMeshes[static_cast<size_t>(slot)].indexStart;
    }

    auto mesh = Mesh::Create(std::move(name));
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    if (anyUv) mesh->SetUV(std::move(uv));
    if (anyUv2) mesh->SetUV2(std::move(uv2));
    if (anyColor) mesh->SetColors(std::move(colors));
    if (subMeshes.size() > 1)
        mesh->SetTriangles(std::move(indices), std::move(subMeshes));
    else
        mesh->SetTriangles(std::move(indices));
    // With no parts left allTangents is still true, hence the second test. Recalculating comes
    // last because it works from the positions, normals, UVs and triangles set above.
    if (allTangents && !order.empty())
        mesh->SetTangents(std::move(tangents));
    else if (anyUv)
        mesh->RecalculateTangents();
    return mesh;
}

}  // namespace tb
