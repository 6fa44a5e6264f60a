/*
 * Checks whether a triangle mesh is a closed, evenly wound surface and returns the findings as
 * counters and a signed volume. InspectMesh maps vertices to welded point ids, then one pass over
 * the triangles gathers areas, volume and directed edges, and a second pass looks up each edge's
 * opposite. Normals are judged last, apart from the triangles.
 */
#include "platform/mesh/MeshCheck.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/base/Str.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/detail/WeldPositions.h"

namespace tb {

std::string MeshReport::Describe() const {
    return Str(triangles, " triangles, ", openEdges, " open edges, ", badEdges, " bad edges, ",
               degenerateTriangles, " degenerate, ", badNormals, " bad normals, volume ", volume);
}

MeshReport InspectMesh(const Mesh& mesh, float weld) {
    MeshReport report;
    const std::vector<Vector3>& v = mesh.Vertices();
    const std::vector<uint32_t>& t = mesh.Triangles();
    const std::vector<int> id = detail::WeldPositions(v, weld);
    const Vector3 size = mesh.GetBounds().Size();
    const float scale = std::max({size.x, size.y, size.z, 1e-6f});
    // A triangle thinner than a millionth of the mesh's size across is no triangle.
    const float minArea2 = (scale * 1e-6f) * (scale * 1e-3f);

    std::unordered_map<uint64_t, int> directed;
    directed.reserve(t.size());
    auto edge = [](int a, int b) { return (static_cast<uint64_t>(a) << 32) | static_cast<uint32_t>(b); };
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        ++report.triangles;
        // One bad edge stands for the whole triangle, which is enough to make IsSolid false.
        if (t[i] >= v.size() || t[i + 1] >= v.size() || t[i + 2] >= v.size()) {
            ++report.badEdges;
            continue;
        }
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        if (Vector3::Cross(b - a, c - a).Magnitude() <= minArea2) ++report.degenerateTriangles;
        report.volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
        const int ia = id[t[i]], ib = id[t[i + 1]], ic = id[t[i + 2]];
        // With ia == ib the triangle would add a->c and c->a on top of its neighbours' use of that
        // edge, making a sound edge look doubled.
        if (ia == ib || ib == ic || ic == ia) continue;
        ++directed[edge(ia, ib)];
        ++directed[edge(ib, ic)];
        ++directed[edge(ic, ia)];
    }
    for (const auto& [e, count] : directed) {
        // Swapping the key's halves turns edge 3->7 into 7->3.
        const auto reverse = directed.find((e << 32) | (e >> 32));
        if (count > 1) ++report.badEdges;
        if (reverse == directed.end()) ++report.openEdges;
    }
    const std::vector<Vector3>& n = mesh.Normals();
    if (n.size() != v.size()) {
        report.badNormals = static_cast<int>(v.size());
    } else {
        for (const Vector3& normal : n) {
            // Written as a negation so that a NaN length counts as bad.
            if (!(std::fabs(normal.Magnitude() - 1.0f) < 1e-3f)) ++report.badNormals;
        }
    }
    return report;
}

}  // namespace tb
