#include "toys/kit/mesh/BlobMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"

namespace toykit {

namespace {

using tb::Vector3;

// Built once per level: scenes are built again on every visit.
const tb::ProceduralMesh::UnitIcosphere& Sphere(int subdivisions) {
    static std::map<int, tb::ProceduralMesh::UnitIcosphere> cache;
    auto found = cache.find(subdivisions);
    if (found != cache.end()) return found->second;
    return cache.emplace(subdivisions, tb::ProceduralMesh::MakeUnitIcosphere(subdivisions)).first->second;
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
    const auto& sphere = Sphere(tb::Mathf::Clamp(shape.subdivisions, 0, 7));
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
