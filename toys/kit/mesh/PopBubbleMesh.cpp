/*
 * Generates a bubble by stacking rings of vertices around the z axis and joining them with
 * triangles. All rings are appended first, each known by the index of its first vertex;
 * TriangleSink then bands neighbouring rings together and turns each triangle to face a given
 * direction. The positions and indices move into the mesh last, since the sink and its callbacks
 * read them by reference.
 */
#include "toys/kit/mesh/PopBubbleMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"

namespace toykit {

namespace {

using tb::Vector2;
using tb::Vector3;

// Adds triangles facing `outward` (a direction the front should lean toward).
struct TriangleSink {
    const std::vector<Vector3>& v;
    std::vector<uint32_t>& out;
    void Add(uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
        // Swapping two corners reverses the winding, so callers may pass corners in either order.
        const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
        out.insert(out.end(), {a, b, c});
    }
    // The quad between two rings of `n` vertices starting at r0 and r1.
    void Band(uint32_t r0, uint32_t r1, int n, const std::function<Vector3(uint32_t)>& outwardAt) {
        for (int s = 0; s < n; ++s) {
            // The last quad wraps to the ring's first vertex, which avoids a duplicated seam. Both
            // rings must have n vertices starting at the same angle.
            const uint32_t s1 = static_cast<uint32_t>((s + 1) % n);
            const uint32_t a = r0 + static_cast<uint32_t>(s), b = r0 + s1;
            const uint32_t c = r1 + static_cast<uint32_t>(s), d = r1 + s1;
            Add(a, c, b, outwardAt(a));
            Add(b, c, d, outwardAt(b));
        }
    }
};

}  // namespace

std::shared_ptr<tb::Mesh> PopBubbleMesh(const PopBubbleShape& shape) {
    const int n = std::max(8, shape.segments);
    const int rings = std::max(2, shape.rings);
    const float hole = shape.HoleRadius();
    // The exponent is 1 at squareness 2, a plain ellipse; 2.4 gives about 0.83, which widens the
    // upper rings. The floor of 0.5 caps it at 4.
    const float exponent = 2.0f / std::max(shape.squareness, 0.5f);

    std::vector<Vector3> v;
    auto ring = [&](float radius, float z) {
        const auto start = static_cast<uint32_t>(v.size());
        for (int s = 0; s < n; ++s) {
            const float phi = 2.0f * tb::Mathf::PI * static_cast<float>(s) / static_cast<float>(n);
            v.emplace_back(radius * std::cos(phi), radius * std::sin(phi), z);
        }
        return start;
    };

    // The hole's wall: its own two rings, so its edges stay hard.
    const uint32_t wallBack = ring(hole, shape.backZ);
    const uint32_t wallFront = ring(hole, shape.frontZ);
    // The lip, then the dome's rings: a superellipse from the base up to the top.
    const uint32_t lipOuter = ring(hole, shape.frontZ);
    std::vector<uint32_t> dome;
    for (int k = 0; k < rings; ++k) {
        // theta stops short of a quarter turn, where the ring would shrink to a point: five rings
        // sit at 0, 18, 36, 54 and 72 degrees, and a single apex vertex closes the top.
        const float theta = 0.5f * tb::Mathf::PI * static_cast<float>(k) / static_cast<float>(rings);
        const float r = shape.radius * std::pow(std::cos(theta), exponent);
        const float z = shape.frontZ + shape.height * std::pow(std::sin(theta), exponent);
        dome.push_back(ring(r, k == 0 ? shape.frontZ : z));
    }
    const auto apex = static_cast<uint32_t>(v.size());
    v.emplace_back(0.0f, 0.0f, shape.frontZ + shape.height);

    std::vector<uint32_t> tri;
    TriangleSink sink{v, tri};
    // The wall faces the hole's axis, hence the negated position.
    sink.Band(wallBack, wallFront, n, [&](uint32_t i) { return Vector3(-v[i].x, -v[i].y, 0.0f); });
    sink.Band(lipOuter, dome[0], n, [](uint32_t) { return Vector3(0, 0, 1); });
    // Directions measured from a point one radius below the front face lean up and outward over
    // the whole dome. With the defaults that is z = -2.2, so a base vertex at x = 1.6 gives (1.6,
    // 0, 1.6) and the apex (0, 0, 2.6).
    const Vector3 below(0.0f, 0.0f, shape.frontZ - shape.radius);
    auto outward = [&](uint32_t i) { return v[i] - below; };
    for (size_t k = 0; k + 1 < dome.size(); ++k) sink.Band(dome[k], dome[k + 1], n, outward);
    // A fan joins the last ring to the apex.
    for (int s = 0; s < n; ++s) {
        const uint32_t a = dome.back() + static_cast<uint32_t>(s);
        const uint32_t b = dome.back() + static_cast<uint32_t>((s + 1) % n);
        sink.Add(a, b, apex, outward(a));
    }

    auto mesh = tb::Mesh::Create("PopBubble");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(tri));
    mesh->RecalculateNormals();
    mesh->MarkDynamic();
    return mesh;
}

}  // namespace toykit
