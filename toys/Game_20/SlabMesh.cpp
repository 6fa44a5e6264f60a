#include "toys/Game_20/SlabMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/mesh/Mesh.h"

namespace Game_20 {

namespace {

using tb::Vector2;
using tb::Vector3;

// The slab is its core (a rounded rectangle in plan, as tall as the flat sides) grown by the rim
// radius; a point of its box goes to the core's nearest point, then out by that radius. Nearest
// points of a convex core move monotonically, so the lattice never folds.
Vector3 OnSurface(Vector3 q, const SlabShape& s, float rim, float corner) {
    const float cx = std::max(s.half.x - rim - corner, 0.0f);
    const float cz = std::max(s.half.z - rim - corner, 0.0f);
    const float cy = std::max(s.half.y - rim, 0.0f);
    Vector2 plan(std::clamp(q.x, -cx, cx), std::clamp(q.z, -cz, cz));
    const Vector2 out(q.x - plan.x, q.z - plan.y);
    const float reach = out.Magnitude();
    plan += reach > corner ? out * (corner / reach) : out;
    const Vector3 core(plan.x, std::clamp(q.y, -cy, cy), plan.y);
    const Vector3 away = q - core;
    const float length = away.Magnitude();
    return length > 1e-9f ? core + away * (rim / length) : core;
}

}  // namespace

std::shared_ptr<tb::Mesh> MakeSlabMesh(const SlabShape& shape) {
    const Vector3 half = shape.half;
    const float spacing = std::max(shape.spacing, 1e-3f);
    const float rim = std::clamp(shape.edgeRadius, 1e-3f, half.y);
    const float corner = std::clamp(shape.cornerRadius, 0.0f, std::min(half.x, half.z) - rim);
    const std::array<int, 3> cells = {std::max(2, static_cast<int>(std::lround(2.0f * half.x / spacing))),
                                      std::max(2, static_cast<int>(std::lround(2.0f * half.y / spacing))),
                                      std::max(2, static_cast<int>(std::lround(2.0f * half.z / spacing)))};
    const int nx = cells[0] + 1, ny = cells[1] + 1, nz = cells[2] + 1;

    // Lattice points on the box's surface, each made once and shared by the faces that meet there.
    std::vector<int> index(static_cast<size_t>(nx) * ny * nz, -1);
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    auto vertex = [&](std::array<int, 3> p) {
        int& slot = index[(static_cast<size_t>(p[0]) * ny + p[1]) * nz + p[2]];
        if (slot < 0) {
            const Vector3 q(half.x * (2.0f * p[0] / cells[0] - 1.0f),
                            half.y * (2.0f * p[1] / cells[1] - 1.0f),
                            half.z * (2.0f * p[2] / cells[2] - 1.0f));
            const Vector3 at = OnSurface(q, shape, rim, corner);
            slot = static_cast<int>(vertices.size());
            vertices.push_back(at);
            // Seen from above: the pattern lies flat across the top, at the same scale both ways.
            uv.emplace_back(0.5f + 0.45f * at.x / half.x, 0.5f + 0.45f * at.z / half.x);
        }
        return static_cast<uint32_t>(slot);
    };

    std::vector<uint32_t> triangles;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            for (int a = 0; a < cells[u]; ++a) {
                for (int b = 0; b < cells[v]; ++b) {
                    std::array<uint32_t, 4> corners;
                    for (int k = 0; k < 4; ++k) {
                        std::array<int, 3> p{};
                        p[axis] = side ? cells[axis] : 0;
                        p[u] = a + (k == 1 || k == 2);
                        p[v] = b + (k >= 2);
                        corners[k] = vertex(p);
                    }
                    // Diagonals alternate like a chequerboard, so shading has no grain along one.
                    const bool flip = ((a + b) & 1) != 0;
                    const std::array<uint32_t, 6> quad =
                        flip ? std::array<uint32_t, 6>{corners[0], corners[1], corners[3],
                                                       corners[1], corners[2], corners[3]}
                             : std::array<uint32_t, 6>{corners[0], corners[1], corners[2],
                                                       corners[0], corners[2], corners[3]};
                    // Corners run anticlockwise in (u, v), whose cross product is +axis.
                    for (int t = 0; t < 6; t += 3) {
                        if (side) {
                            triangles.insert(triangles.end(), {quad[t], quad[t + 1], quad[t + 2]});
                        } else {
                            triangles.insert(triangles.end(), {quad[t], quad[t + 2], quad[t + 1]});
                        }
                    }
                }
            }
        }
    }

    auto mesh = tb::Mesh::Create("Slab");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace Game_20
