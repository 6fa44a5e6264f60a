#include "platform/mesh/MeshCheck.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/base/Str.h"
#include "platform/mesh/Mesh.h"

namespace tb {

namespace {

// Welds by snapping to a grid of `weld` cells and joining each point with any earlier point in
// the neighbouring cells, so two copies of one point never fall apart at a cell boundary.
std::vector<int> WeldPositions(const std::vector<Vector3>& positions, float weld) {
    const double cell = std::max(static_cast<double>(weld), 1e-12) * 2.0;
    auto key = [](int64_t x, int64_t y, int64_t z) {
        return static_cast<uint64_t>(x * 73856093) ^ static_cast<uint64_t>(y * 19349663) ^
               static_cast<uint64_t>(z * 83492791);
    };
    std::unordered_multimap<uint64_t, int> grid;
    std::vector<int> id(positions.size());
    std::vector<int> firstOf;
    const float weld2 = weld * weld;
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 p = positions[i];
        const int64_t cx = std::llround(p.x / cell), cy = std::llround(p.y / cell),
                      cz = std::llround(p.z / cell);
        int found = -1;
        for (int64_t dx = -1; dx <= 1 && found < 0; ++dx) {
            for (int64_t dy = -1; dy <= 1 && found < 0; ++dy) {
                for (int64_t dz = -1; dz <= 1 && found < 0; ++dz) {
                    auto range = grid.equal_range(key(cx + dx, cy + dy, cz + dz));
                    for (auto it = range.first; it != range.second; ++it) {
                        if ((positions[static_cast<size_t>(firstOf[static_cast<size_t>(it->second)])] - p)
                                .SqrMagnitude() <= weld2) {
                            found = it->second;
                            break;
                        }
                    }
                }
            }
        }
        if (found < 0) {
            found = static_cast<int>(firstOf.size());
            firstOf.push_back(static_cast<int>(i));
            grid.emplace(key(cx, cy, cz), found);
        }
        id[i] = found;
    }
    return id;
}

}  // namespace

std::string MeshReport::Describe() const {
    return Str(triangles, " triangles, ", openEdges, " open edges, ", badEdges, " bad edges, ",
               degenerateTriangles, " degenerate, ", badNormals, " bad normals, volume ", volume);
}

MeshReport InspectMesh(const Mesh& mesh, float weld) {
    MeshReport report;
    const std::vector<Vector3>& v = mesh.Vertices();
    const std::vector<uint32_t>& t = mesh.Triangles();
    const std::vector<int> id = WeldPositions(v, weld);
    const Vector3 size = mesh.GetBounds().Size();
    const float scale = std::max({size.x, size.y, size.z, 1e-6f});
    // A triangle thinner than a millionth of the mesh's size across is no triangle.
    const float minArea2 = (scale * 1e-6f) * (scale * 1e-3f);

    std::unordered_map<uint64_t, int> directed;
    directed.reserve(t.size());
    auto edge = [](int a, int b) { return (static_cast<uint64_t>(a) << 32) | static_cast<uint32_t>(b); };
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        ++report.triangles;
        if (t[i] >= v.size() || t[i + 1] >= v.size() || t[i + 2] >= v.size()) {
            ++report.badEdges;
            continue;
        }
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        if (Vector3::Cross(b - a, c - a).Magnitude() <= minArea2) ++report.degenerateTriangles;
        report.volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
        const int ia = id[t[i]], ib = id[t[i + 1]], ic = id[t[i + 2]];
        if (ia == ib || ib == ic || ic == ia) continue;
        ++directed[edge(ia, ib)];
        ++directed[edge(ib, ic)];
        ++directed[edge(ic, ia)];
    }
    for (const auto& [e, count] : directed) {
        const auto reverse = directed.find((e << 32) | (e >> 32));
        if (count > 1) ++report.badEdges;
        if (reverse == directed.end()) ++report.openEdges;
    }
    const std::vector<Vector3>& n = mesh.Normals();
    if (n.size() != v.size()) {
        report.badNormals = static_cast<int>(v.size());
    } else {
        for (const Vector3& normal : n) {
            if (!(std::fabs(normal.Magnitude() - 1.0f) < 1e-3f)) ++report.badNormals;
        }
    }
    return report;
}

}  // namespace tb
