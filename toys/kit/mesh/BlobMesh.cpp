#include "toys/kit/mesh/BlobMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"

namespace toykit {

namespace {

using tb::Vector3;

struct UnitSphere {
    std::vector<Vector3> directions;
    std::vector<uint32_t> triangles;
};

// Welded, with each triangle wound so that its cross product points outwards (the winding the
// renderer treats as the front). Built once per level: scenes are built again on every visit.
const UnitSphere& Sphere(int subdivisions) {
    static std::map<int, UnitSphere> cache;
    auto found = cache.find(subdivisions);
    if (found != cache.end()) return found->second;

    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> pts = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vector3& p : pts) p = p.Normalized();
    std::vector<std::array<uint32_t, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (int s = 0; s < subdivisions; ++s) {
        std::vector<std::array<uint32_t, 3>> next;
        next.reserve(faces.size() * 4);
        std::unordered_map<uint64_t, uint32_t> midpoints;
        midpoints.reserve(faces.size() * 2);
        auto midpoint = [&](uint32_t a, uint32_t b) {
            const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            auto [it, fresh] = midpoints.try_emplace(key, static_cast<uint32_t>(pts.size()));
            if (fresh) pts.push_back(((pts[a] + pts[b]) * 0.5f).Normalized());
            return it->second;
        };
        for (const auto& f : faces) {
            const uint32_t ab = midpoint(f[0], f[1]), bc = midpoint(f[1], f[2]), ca = midpoint(f[2], f[0]);
            next.push_back({f[0], ab, ca});
            next.push_back({f[1], bc, ab});
            next.push_back({f[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        faces = std::move(next);
    }
    UnitSphere sphere;
    sphere.directions = std::move(pts);
    sphere.triangles.reserve(faces.size() * 3);
    for (const auto& f : faces) {
        const Vector3& a = sphere.directions[f[0]];
        const Vector3 n = Vector3::Cross(sphere.directions[f[1]] - a, sphere.directions[f[2]] - a);
        const bool outwards = Vector3::Dot(n, a) > 0.0f;
        sphere.triangles.insert(sphere.triangles.end(),
                                {f[0], outwards ? f[1] : f[2], outwards ? f[2] : f[1]});
    }
    return cache.emplace(subdivisions, std::move(sphere)).first->second;
}

// Moves a direction at angle θ from the front to θ − a·sin θ, keeping its azimuth: a monotonic
// map of the sphere onto itself (so windings stay outward) that is 1 − a times as fine at the front.
Vector3 TowardFront(Vector3 d, Vector3 front, float a) {
    const float c = std::clamp(Vector3::Dot(d, front), -1.0f, 1.0f);
    const Vector3 side = d - front * c;
    const float sinTheta = side.Magnitude();
    if (sinTheta < 1e-6f) return d;
    const float theta = std::acos(c);
    const float moved = theta - a * sinTheta;
    return (front * std::cos(moved) + side * (std::sin(moved) / sinTheta)).Normalized();
}

}  // namespace

std::shared_ptr<tb::Mesh> BlobMesh(const BlobShape& shape) {
    const UnitSphere& sphere = Sphere(tb::Mathf::Clamp(shape.subdivisions, 0, 7));
    const size_t n = sphere.directions.size();
    const float front = tb::Mathf::Clamp(shape.frontDetail, 0.0f, 0.75f);
    std::vector<Vector3> directions = sphere.directions;
    const Vector3 axis = shape.front.Normalized();
    if (front > 0.0f && axis.SqrMagnitude() > 0.5f) {
        for (Vector3& d : directions) d = TowardFront(d, axis, front);
    }
    std::vector<Vector3> vertices(n);
    for (size_t i = 0; i < n; ++i) vertices[i] = shape.surface ? shape.surface(directions[i]) : directions[i];
    auto mesh = tb::Mesh::Create("Blob");
    if (shape.paint) {
        std::vector<tb::Color> colors(n);
        for (size_t i = 0; i < n; ++i) colors[i] = shape.paint(directions[i], vertices[i]);
        mesh->SetColors(std::move(colors));
    }
    if (shape.uv) {
        std::vector<tb::Vector2> uv(n);
        for (size_t i = 0; i < n; ++i) uv[i] = shape.uv(directions[i], vertices[i]);
        mesh->SetUV(std::move(uv));
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(sphere.triangles);
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace toykit
