/*
 * Setup fills three vertex arrays from one rest shape, Blend rewrites only the shown one, and
 * Apply copies a chosen array into a mesh. Before Setup the arrays are empty, so Blend moves
 * nothing.
 */
#include "toys/kit/ShapeBlend.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"

namespace toykit {

void ShapeBlend::Setup(const std::vector<tb::Vector3>& vertices, const TargetRule& rule) {
    rest = vertices;
    shown = vertices;
    target.resize(vertices.size());
    // An empty rule makes the target equal to the rest shape, so a blend shows no movement.
    for (size_t i = 0; i < vertices.size(); ++i) target[i] = rule ? rule(vertices[i]) : vertices[i];
}

void ShapeBlend::Blend(float t, bool towardTarget) {
    t = tb::Mathf::Clamp01(t);
    // The arrays are public and could differ in length; the shortest bounds the loop.
    const size_t n = std::min({rest.size(), target.size(), shown.size()});
    const tb::Vector3* from = towardTarget ? rest.data() : target.data();
    const tb::Vector3* to = towardTarget ? target.data() : rest.data();
    tb::Vector3* out = shown.data();
    for (size_t i = 0; i < n; ++i) {
        out[i].x = from[i].x + (to[i].x - from[i].x) * t;
        out[i].y = from[i].y + (to[i].y - from[i].y) * t;
        out[i].z = from[i].z + (to[i].z - from[i].z) * t;
    }
}

void ShapeBlend::Apply(tb::Mesh& mesh, const std::vector<tb::Vector3>& shape, bool tangents) {
    if (mesh.VertexCount() != static_cast<int>(shape.size())) return;
    std::copy(shape.begin(), shape.end(), mesh.EditVertices().begin());
    mesh.RecalculateNormals();
    if (tangents) mesh.RecalculateTangents();
}

}  // namespace toykit
