#pragma once

#include <functional>
#include <vector>

#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

namespace toykit {

// The shapes of a bubble that is pushed through by blending vertex positions: the rest shape
// (bubble out), the pushed shape (bubble in) and the shape shown, all three with the mesh's vertex
// count and order. A press blends from one full shape to the other, never from what is shown, so
// a bubble always lands exactly on its rest or pushed shape.
class ShapeBlend {
public:
    using TargetRule = std::function<tb::Vector3(tb::Vector3)>;

    // rest = `vertices`, target = `rule` applied to each of them, shown = a copy of rest.
    void Setup(const std::vector<tb::Vector3>& vertices, const TargetRule& rule);

    // shown = rest + (target − rest)·t toward the pushed shape, else target + (rest − target)·t;
    // t is clamped to [0, 1].
    void Blend(float t, bool towardTarget);

    // Gives `mesh` the shown (or rest) shape and recalculates its normals, and its tangents when
    // asked. A mesh whose vertex count differs is left alone.
    void ApplyShown(tb::Mesh& mesh, bool tangents) const { Apply(mesh, shown, tangents); }
    void ApplyRest(tb::Mesh& mesh, bool tangents) const { Apply(mesh, rest, tangents); }

    // (x, y, 2·planeZ − z): the mirror image through the plane z = planeZ.
    static tb::Vector3 MirrorZ(tb::Vector3 v, float planeZ) { return {v.x, v.y, 2.0f * planeZ - v.z}; }

    std::vector<tb::Vector3> rest;
    std::vector<tb::Vector3> target;
    std::vector<tb::Vector3> shown;

private:
    static void Apply(tb::Mesh& mesh, const std::vector<tb::Vector3>& shape, bool tangents);
};

}  // namespace toykit
