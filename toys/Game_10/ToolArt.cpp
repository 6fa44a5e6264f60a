/*
 * Builds the three dental tools, each as one merged mesh with its working end near the origin and
 * its handle running down -Y. Each function lists coloured parts placed by Part, bends its curved
 * pieces along smoothed paths and merges the lot. Neighbouring parts meet only because their
 * coordinates agree, so moving one means moving those next to it.
 */
#include "toys/Game_10/ToolArt.h"

#include <cmath>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"

namespace Game_10::ToolArt {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::MeshPart;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

constexpr Color kSteel{0.78f, 0.8f, 0.86f};
constexpr Color kDarkSteel{0.52f, 0.54f, 0.6f};
constexpr Color kGold{1.0f, 0.8f, 0.36f};

MeshPart Part(const std::shared_ptr<tb::Mesh>& mesh, Color color, Vector3 at = {},
              Quaternion turn = Quaternion::identity(), Vector3 scale = Vector3::one()) {
    // The matrix scales first, then turns, then moves, so `at` is given in the tool's own space
    // whatever the turn.
    return {mesh, Matrix4x4::TRS(at, turn, scale), color};
}

// A +Y mesh turned to run along +Z.
Quaternion AlongZ() {
    // A quarter turn about X: a point at (0, 0.1, 0) goes to (0, 0, 0.1).
    return Quaternion::FromToRotation(Vector3::up(), Vector3::forward());
}

// Rings round a handle from `from` to `to` (along -Y), for grip.
void Rings(std::vector<MeshPart>& parts, float from, float to, int count, float radius, Color color,
           float z) {
    // One ring mesh serves every ring; only the placement differs.
    auto ring = Mesh::Torus(radius, 0.012f, 20, 6);
    for (int k = 0; k < count; ++k) {
        // Both ends get a ring: 4 rings from -0.78 to -0.98 sit about 0.067 apart. The division
        // needs a count of at least 2.
        const float y = from + (to - from) * static_cast<float>(k) / static_cast<float>(count - 1);
        parts.push_back(Part(ring, color, {0.0f, y, z}));
    }
}

}  // namespace

std::shared_ptr<tb::Mesh> Drill() {
    std::vector<MeshPart> parts;
    // The burr, its point just past the origin, and the shank into the head.
    parts.push_back(Part(Mesh::Cone(0.026f, 0.1f, 16), kGold, {0, 0, 0.0f}, AlongZ()));
    parts.push_back(Part(Mesh::Cylinder(0.012f, 0.09f, 12), kSteel, {0, 0, -0.09f}, AlongZ()));
    parts.push_back(
        Part(Mesh::RoundedCylinder(0.065f, 0.11f, 0.03f, 3, 24), kSteel, {0, 0, -0.17f}, AlongZ()));
    // The neck bends from the head down into the body.
    const std::vector<Vector3> neck = tb::SweepPath::Smooth(
        std::vector<Vector3>{{0, -0.03f, -0.19f}, {0, -0.2f, -0.22f}, {0, -0.42f, -0.27f}}, 6);
    parts.push_back(Part(Mesh::Tube(neck, 0.034f, 14), kSteel));
    const Color body(0.72f, 0.86f, 1.0f);
    // This collar and the body below share a tilt of 6 degrees, which suits their centres: 0.07
    // further back over 0.62 further down is a slope of about 6.4 degrees.
    parts.push_back(Part(Mesh::Frustum(0.05f, 0.075f, 0.32f, 24), kDarkSteel, {0, -0.56f, -0.29f},
                         Quaternion::Euler(6, 0, 0)));
    parts.push_back(
        Part(Mesh::Capsule(0.08f, 1.0f, 24, 6), body, {0, -1.18f, -0.36f}, Quaternion::Euler(6, 0, 0)));
    // The rings do not follow the tilt: all share one z, close to the body's axis at this height.
    // Their radius of 0.081 just clears the body's 0.08.
    Rings(parts, -0.78f, -0.98f, 4, 0.081f, Color(1, 1, 1), -0.32f);
    // The hose, curling away.
    const std::vector<Vector3> hose = tb::SweepPath::Smooth(
        std::vector<Vector3>{{0, -1.62f, -0.41f}, {0.05f, -1.95f, -0.44f}, {0.3f, -2.3f, -0.3f}}, 6);
    // The hose starts on the tilted body's axis: 0.44 below its centre, 6 degrees add about 0.05
    // to the 0.36, giving the 0.41 used.
    parts.push_back(Part(Mesh::Tube(hose, 0.045f, 12), Color(0.55f, 0.6f, 0.7f)));
    return tb::MergeMeshes(parts, "Drill");
}

std::shared_ptr<tb::Mesh> File() {
    std::vector<MeshPart> parts;
    // The rasp: a rounded blade facing the tooth, gold with dots of grit on its face.
    std::vector<Vector2> outline;
    // An ellipse 0.11 wide and 0.26 tall. k = 0 gives (0.055, 0) and k = 6 gives (0, 0.13); the
    // first point is not repeated at the end.
    for (int k = 0; k < 24; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / 24.0f;
        outline.emplace_back(0.055f * std::cos(a), 0.13f * std::sin(a));
    }
    tb::ExtrudeOptions blade{.depth = 0.035f, .bevelRadius = 0.012f, .bevelSegments = 2};
    parts.push_back(Part(tb::ProceduralMesh::Extrude(outline, {}, blade), kGold, {0, 0.0f, 0.0f}));
    auto grit = Mesh::IcoSphere(0.01f, 0);
    for (int k = 0; k < 14; ++k) {
        // Two columns of seven, with alternate dots nudged sideways: k = 0 lands at (-0.026,
        // -0.1), k = 8 at (0.014, -0.067).
        const float y = -0.1f + 0.2f * static_cast<float>(k % 7) / 6.0f;
        const float x = (k < 7 ? -0.02f : 0.02f) + (k % 2 ? 0.006f : -0.006f);
        parts.push_back(Part(grit, Color(0.95f, 0.94f, 0.88f), {x, y, -0.02f}));
    }
    // A bent shank from the blade to the handle.
    const std::vector<Vector3> shank = tb::SweepPath::Smooth(
        std::vector<Vector3>{{0, -0.12f, -0.01f}, {0, -0.28f, -0.08f}, {0, -0.5f, -0.12f}}, 6);
    parts.push_back(Part(Mesh::Tube(shank, 0.02f, 12), kSteel));
    // Sits midway between the shank's end at -0.5 and the handle's start at -0.62, and its height
    // of 0.12 fills that gap.
    parts.push_back(Part(Mesh::Frustum(0.022f, 0.05f, 0.12f, 16), kSteel, {0, -0.56f, -0.12f}));
    // A hexagonal handle with grip rings.
    const std::vector<Vector3> handle{{0, -0.62f, -0.12f}, {0, -1.62f, -0.12f}};
    // Six sides make the tube hexagonal.
    parts.push_back(Part(Mesh::Tube(handle, 0.068f, 6), Color(1.0f, 0.6f, 0.78f)));
    Rings(parts, -0.72f, -0.92f, 4, 0.07f, Color(1, 1, 1), -0.12f);
    return tb::MergeMeshes(parts, "File");
}

std::shared_ptr<tb::Mesh> Pick() {
    std::vector<MeshPart> parts;
    // The hook: up from the shank, over and down into a point at the origin.
    const std::vector<Vector3> hook = tb::SweepPath::Smooth(std::vector<Vector3>{{0, -0.42f, -0.14f},
                                                                                 {0, -0.2f, -0.12f},
                                                                                 {0, -0.05f, -0.1f},
                                                                                 {0, 0.06f, -0.06f},
                                                                                 {0, 0.07f, -0.01f},
                                                                                 {0, 0.02f, 0.02f},
                                                                                 {0, -0.01f, 0.03f}},
                                                            8);
    tb::SweepOptions taper;
    // Full width for the first 0.35 of the path, then a straight taper: 0.6 at t = 0.675 and 0.2
    // at the tip, where the radius of 0.018 is down to 0.0036. The hook's points must therefore
    // run from shank to tip.
    taper.scale = [](float t) { return t < 0.35f ? 1.0f : 1.0f - 0.8f * (t - 0.35f) / 0.65f; };
    parts.push_back(
        Part(tb::ProceduralMesh::Sweep(tb::SweepProfile::Circle(0.018f, 12), hook, taper), kSteel));
    // Fills the 0.14 between the hook's start at -0.42 and the handle's top at -0.56.
    parts.push_back(Part(Mesh::Frustum(0.018f, 0.05f, 0.14f, 16), kSteel, {0, -0.49f, -0.14f}));
    const std::vector<Vector3> handle{{0, -0.56f, -0.14f}, {0, -1.6f, -0.14f}};
    parts.push_back(Part(Mesh::Tube(handle, 0.058f, 16), kSteel));
    // Fourteen rings over 0.75 sit about 0.058 apart, covering most of the handle.
    Rings(parts, -0.7f, -1.45f, 14, 0.059f, kDarkSteel, -0.14f);
    return tb::MergeMeshes(parts, "Pick");
}

}  // namespace Game_10::ToolArt
