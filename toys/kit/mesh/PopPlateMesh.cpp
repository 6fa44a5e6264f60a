/*
 * Builds the plate as two flat faces and a rounded rim. The outline and hole points go through one
 * triangulation, triangles in holes or outside the outline are dropped, and the remaining list is
 * used for both faces. The rim is then swept along the outline with vertices of its own. Builder
 * collects it all, so the vertices of a triangle must be added before the triangle.
 */
#include "toys/kit/mesh/PopPlateMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"
#include "toys/kit/mesh/Delaunay2D.h"
#include "toys/kit/mesh/Outline2D.h"

namespace toykit {

namespace {

using tb::Vector2;
using tb::Vector3;

// v, n and uv run in parallel, one entry per vertex, and tri indexes them.
struct Builder {
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> tri;
    uint32_t Add(Vector3 p, Vector3 normal) {
        v.push_back(p);
        n.push_back(normal);
        // UVs are plain x and y in plate units, so they can go below 0 and above 1.
        uv.emplace_back(p.x, p.y);
        return static_cast<uint32_t>(v.size() - 1);
    }
    // Front faces point where `normal` says (the winding follows Mesh::RecalculateNormals).
    void Tri(uint32_t a, uint32_t b, uint32_t c, Vector3 normal) {
        if (Vector3::Dot(Vector3::Cross(v[b] - v[a], v[c] - v[a]), normal) < 0.0f) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    }
};

}  // namespace

std::shared_ptr<tb::Mesh> PopPlateMesh(const PopPlateShape& shape) {
    std::vector<Vector2> outline = shape.outline;
    // The rim below finds its outward side by turning the outline's direction clockwise, which
    // points out only on a counter-clockwise loop.
    if (Outline2D::SignedArea2(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    // PopBubbleMesh applies the same minimum of 8, so plate and bubble counts still agree for
    // small values.
    const int segments = std::max(8, shape.holeSegments);

    // The flat faces: the outline and the holes' polygons, triangulated together. Every boundary
    // edge is an edge of the triangulation, so a triangle is a hole's when all its corners are that
    // hole's, and lies outside the plate (in a concave gap) only when all its corners are on the
    // outline and its centroid is outside it.
    std::vector<Vector2> points = outline;
    for (const Vector2& c : shape.holes) {
        for (int s = 0; s < segments; ++s) {
            const float phi = 2.0f * tb::Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            points.push_back(c + Vector2(std::cos(phi), std::sin(phi)) * shape.holeRadius);
        }
    }
    // Points below rim belong to the outline and each later block of `segments` points to one
    // hole. With rim 100 and 32 segments, point 99 gives -1, 100 to 131 give hole 0, and 132
    // starts hole 1.
    const int rim = static_cast<int>(outline.size());
    auto hole = [rim, segments](int i) { return i < rim ? -1 : (i - rim) / segments; };
    std::vector<std::array<int, 3>> faces;
    for (const auto& t : Delaunay2D(points)) {
        if (t[0] < rim && t[1] < rim && t[2] < rim) {
            const Vector2 centroid = (points[static_cast<size_t>(t[0])] + points[static_cast<size_t>(t[1])] +
                                      points[static_cast<size_t>(t[2])]) *
                                     (1.0f / 3.0f);
            if (!Outline2D::Contains(outline, centroid)) continue;
        }
        // The >= 0 test matters: three outline points all give -1 and would otherwise match as one
        // hole.
        if (hole(t[0]) >= 0 && hole(t[0]) == hole(t[1]) && hole(t[0]) == hole(t[2])) continue;
        faces.push_back(t);
    }

    Builder b;
    // Each face gets its own copy of the points, as the normals differ; Tri reverses the winding
    // for the back.
    for (const float z : {shape.frontZ, shape.backZ}) {
        const Vector3 normal(0.0f, 0.0f, z == shape.frontZ ? 1.0f : -1.0f);
        const auto base = static_cast<uint32_t>(b.v.size());
        for (const Vector2& p : points) b.Add({p.x, p.y, z}, normal);
        for (const auto& t : faces) {
            b.Tri(base + static_cast<uint32_t>(t[0]), base + static_cast<uint32_t>(t[1]),
                  base + static_cast<uint32_t>(t[2]), normal);
        }
    }

    // The edge: a half round from the front face out and back to the back face.
    const int rows = std::max(2, shape.edgeSegments);
    // Half the thickness is the rim's radius. The defaults give 0.3 around a middle of -0.9, so
    // the plate reaches 0.3 beyond its outline.
    const float half = 0.5f * (shape.frontZ - shape.backZ);
    const float middle = 0.5f * (shape.frontZ + shape.backZ);
    const size_t count = outline.size();
    const auto edgeBase = static_cast<uint32_t>(b.v.size());
    for (size_t k = 0; k < count; ++k) {
        // The chord between both neighbours averages the direction at a corner. Adding count
        // before subtracting 1 keeps the unsigned index from wrapping below zero.
        const Vector2 along = outline[(k + 1) % count] - outline[(k + count - 1) % count];
        const Vector2 out = Vector2(along.y, -along.x).Normalized();
        for (int j = 0; j <= rows; ++j) {
            // Runs from +90 to -90 degrees. The first and last vertices lie on the outline at the
            // front and back faces with those faces' normals, so the shading runs on across the
            // join.
            const float phi =
                0.5f * tb::Mathf::PI - tb::Mathf::PI * static_cast<float>(j) / static_cast<float>(rows);
            const float c = std::cos(phi), s = std::sin(phi);
            const Vector2 p = outline[k] + out * (half * c);
            b.Add({p.x, p.y, middle + half * s}, Vector3(out.x * c, out.y * c, s));
        }
    }
    const auto stride = static_cast<uint32_t>(rows + 1);
    for (size_t k = 0; k < count; ++k) {
        const uint32_t r0 = edgeBase + static_cast<uint32_t>(k) * stride;
        const uint32_t r1 = edgeBase + static_cast<uint32_t>((k + 1) % count) * stride;
        for (uint32_t j = 0; j < stride - 1; ++j) {
            // This sum of opposite corners only chooses the winding; the stored normals are
            // unaffected.
            const Vector3 normal = b.n[r0 + j] + b.n[r1 + j + 1];
            b.Tri(r0 + j, r1 + j, r0 + j + 1, normal);
            b.Tri(r0 + j + 1, r1 + j, r1 + j + 1, normal);
        }
    }

    auto mesh = tb::Mesh::Create("PopPlate");
    mesh->SetVertices(std::move(b.v));
    mesh->SetNormals(std::move(b.n));
    mesh->SetUV(std::move(b.uv));
    mesh->SetTriangles(std::move(b.tri));
    mesh->RecalculateTangents();
    return mesh;
}

}  // namespace toykit
