/*
 * Builds the spinner's meshes from a few shared measures. The body is extruded from an outline
 * traced out of a signed distance field; the other parts are simple round solids, merged into one
 * mesh per function. WeightCentre is the common anchor: the distance field, the holes and the rims
 * all take their places from it, so they move together when kArms or kArmReach changes. Weight
 * makes a single slug with no arm offset, which leaves its placing to the caller.
 */
#include "toys/Game_12/SpinnerModel.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "toys/kit/mesh/Outline2D.h"

namespace Game_12::SpinnerModel {

namespace {

using tb::Matrix4x4;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

constexpr float kPi = 3.14159265f;
constexpr float kMiddleRadius = 1.02f;
// How far the arm ends melt into the middle disc (a smooth union's blend width).
constexpr float kWaist = 0.55f;

float SmoothMin(float a, float b, float k) {
    // h is the share of a: 1 once a is smaller by k or more, 0 once b is. In between, the last
    // term pulls the distance below both, by k / 4 where they are equal (0.1375 for kWaist), and
    // that fills the notch between two circles. k must not be zero.
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

// The body's signed distance in its plane (negative inside).
float BodyDistance(Vector2 p) {
    float d = p.Magnitude() - kMiddleRadius;
    for (int i = 0; i < kArms; ++i) d = SmoothMin(d, (p - WeightCentre(i)).Magnitude() - kLobeRadius, kWaist);
    return d;
}

// Rotates a part made along +y (cylinders, discs) to lie along z, facing the camera.
Matrix4x4 FacingZ(Vector3 at) {
    return Matrix4x4::TRS(at, tb::Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::one());
}

std::vector<Vector2> Circle(Vector2 centre, float radius, int segments) {
    std::vector<Vector2> loop;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        loop.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
    }
    return loop;
}

}  // namespace

Vector2 WeightCentre(int arm) {
    // Arm 0 points straight up at (0, 1.55) and the others follow counterclockwise; with three
    // arms, arm 1 is at 210 degrees, about (-1.34, -0.78).
    const float a = kPi * 0.5f + 2.0f * kPi * static_cast<float>(arm) / static_cast<float>(kArms);
    return Vector2(std::cos(a), std::sin(a)) * kArmReach;
}

std::vector<Vector2> Outline() {
    // Star-shaped about the middle: along each direction the edge is the outermost point inside.
    return toykit::Outline2D::Polar(
        [](float angle) {
            const Vector2 dir(std::cos(angle), std::sin(angle));
            // The scan starts at 2.73, clear of the lobe's tip at 2.53.
            float lo = 0.0f, hi = kArmReach + kLobeRadius + 0.2f;
            // Walking inward finds the outermost edge first and leaves it bracketed, with lo
            // inside and hi 0.05 further out. The middle disc covers 1.02 in every direction and
            // blending only adds to it, so an inside sample is always met.
            for (float r = hi; r > 0.0f; r -= 0.05f) {
                if (BodyDistance(dir * r) <= 0.0f) {
                    lo = r;
                    hi = r + 0.05f;
                    break;
                }
            }
            // Twenty halvings shrink the 0.05 bracket to the limit of float precision. Returning
            // lo keeps the point on the inner side of the edge.
            for (int i = 0; i < 20; ++i) {
                const float mid = 0.5f * (lo + hi);
                (BodyDistance(dir * mid) <= 0.0f ? lo : hi) = mid;
            }
            return lo;
        },
        0.06f);
}

std::shared_ptr<tb::Mesh> Body() {
    std::vector<std::vector<Vector2>> holes;
    // The holes are 0.04 wider than the weights. WeightRims adds the same 0.04 to its ring radius,
    // so the ring runs along the hole's edge; change both together.
    for (int i = 0; i < kArms; ++i) holes.push_back(Circle(WeightCentre(i), kWeightRadius + 0.04f, 48));
    holes.push_back(Circle({0.0f, 0.0f}, kHubRadius + 0.04f, 48));
    tb::ExtrudeOptions o;
    o.depth = kThickness;
    o.bevelRadius = 0.12f;
    o.bevelSegments = 5;
    o.creaseAngle = 80.0f;
    return Mesh::Extrude(Outline(), holes, o);
}

// The slug takes 0.86 of kThickness and the boss 1.02, about 0.361 and 0.428 against 0.42, so the
// boss stands out from the slug on both faces.
std::shared_ptr<tb::Mesh> Weight() {
    // A steel slug with a raised boss in its middle on both faces, as a machined weight has.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedCylinder(kWeightRadius, kThickness * 0.86f, 0.1f, 5, 48), FacingZ({})},
        {Mesh::RoundedCylinder(kWeightRadius * 0.42f, kThickness * 1.02f, 0.06f, 4, 40), FacingZ({})}};
    return tb::MergeMeshes(parts, "Weight");
}

std::shared_ptr<tb::Mesh> WeightRims() {
    const auto ring = Mesh::Torus(kWeightRadius + 0.04f, 0.055f, 48, 12);
    std::vector<tb::MeshPart> parts;
    for (int i = 0; i < kArms; ++i) {
        const Vector2 c = WeightCentre(i);
        for (float z : {-kThickness * 0.5f, kThickness * 0.5f})
            parts.push_back({ring, FacingZ({c.x, c.y, z})});
    }
    return tb::MergeMeshes(parts, "WeightRims");
}

std::shared_ptr<tb::Mesh> Bearing() {
    std::vector<tb::MeshPart> parts;
    // The race's profile pairs a radius with a place along the axis, and repeats its first point
    // to close the loop. Its outer radius of 0.61 overlaps the body's 0.60 hole, so no gap shows
    // between them.
    const float width = kThickness * 0.92f;
    // The outer race, then a ring of balls, then the inner race.
    parts.push_back({Mesh::Lathe(std::vector<Vector2>{{kHubRadius - 0.08f, -width * 0.5f},
                                                      {kHubRadius + 0.03f, -width * 0.5f},
                                                      {kHubRadius + 0.05f, -width * 0.45f},
                                                      {kHubRadius + 0.05f, width * 0.45f},
                                                      {kHubRadius + 0.03f, width * 0.5f},
                                                      {kHubRadius - 0.08f, width * 0.5f},
                                                      {kHubRadius - 0.08f, -width * 0.5f}},
                                 48),
                     FacingZ({})});
    const auto ball = Mesh::UvSphere(0.075f, 12, 8);
    for (int i = 0; i < 10; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 10.0f;
        // The balls run at radius 0.40 and reach 0.475, just short of the race's inner wall at
        // 0.48. They sit toward -z, the front, and being spheres need no turning by FacingZ.
        const float r = kHubRadius - 0.16f;
        parts.push_back({ball, Matrix4x4::Translate({std::cos(a) * r, std::sin(a) * r, -width * 0.3f})});
    }
    return tb::MergeMeshes(parts, "Bearing");
}

std::shared_ptr<tb::Mesh> HubCaps() {
    // A shallow domed button on each face, standing proud so the finger meets it first.
    const auto cap = Mesh::RoundedCylinder(kHubRadius - 0.2f, 0.22f, 0.1f, 6, 48);
    const auto flange = Mesh::RoundedCylinder(kHubRadius - 0.1f, 0.06f, 0.03f, 3, 48);
    std::vector<tb::MeshPart> parts;
    // Measured from half the thickness, the flange reaches 0.04 out and the narrower cap 0.20, on
    // either side.
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back({flange, FacingZ({0.0f, 0.0f, side * (kThickness * 0.5f + 0.01f)})});
        parts.push_back({cap, FacingZ({0.0f, 0.0f, side * (kThickness * 0.5f + 0.09f)})});
    }
    return tb::MergeMeshes(parts, "HubCaps");
}

std::shared_ptr<tb::Mesh> BlurRing(float inner, float outer) {
    // Two points at the same height sweep out a flat ring with no thickness. It sits 0.03 in front
    // of half the body's thickness, so that it does not share a plane with the face.
    const std::vector<Vector2> profile = {{inner, 0.0f}, {outer, 0.0f}};
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Lathe(profile, 72), FacingZ({0.0f, 0.0f, -kThickness * 0.5f - 0.03f})}};
    return tb::MergeMeshes(parts, "Blur");
}

}  // namespace Game_12::SpinnerModel
