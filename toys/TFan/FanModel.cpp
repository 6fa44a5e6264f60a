#include "toys/TFan/FanModel.h"

#include <cmath>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "toys/kit/mesh/Outline2D.h"

namespace TFan::FanModel {

namespace {

using tb::Matrix4x4;
using tb::MeshPart;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

constexpr float kPi = 3.14159265f;

// Turns a part made about +Y to lie about +Z (a ring in the XY plane, a cylinder along the axis).
Matrix4x4 AlongZ(Vector3 at) {
    return Matrix4x4::TRS(at, Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::one());
}

// How far forward the domed grille is at radius r.
float GrilleZ(float r) {
    const float u = r / kCageRadius;
    return 0.06f + 0.1f * (1.0f - u * u);
}

}  // namespace

std::shared_ptr<tb::Mesh> Base() {
    const std::vector<MeshPart> parts = {
        {Mesh::RoundedCylinder(0.5f, 0.12f, 0.05f, 5, 56), Matrix4x4::Translate({0, 0.06f, 0})},
        {Mesh::RoundedCylinder(0.4f, 0.08f, 0.035f, 4, 56), Matrix4x4::Translate({0, 0.14f, 0})},
    };
    return tb::MergeMeshes(parts, "Base");
}

std::shared_ptr<tb::Mesh> NeckAndMotor() {
    const float neckTop = kHubHeight - 0.06f;
    const std::vector<MeshPart> parts = {
        {Mesh::Cylinder(0.045f, neckTop - kBaseTop, 20),
         Matrix4x4::Translate({0, (neckTop + kBaseTop) * 0.5f, -0.1f})},
        {Mesh::RoundedCylinder(0.09f, 0.06f, 0.025f, 3, 32),
         Matrix4x4::Translate({0, kBaseTop + 0.02f, -0.1f})},
        // The motor: a rounded can behind the hub, a cap at its back.
        {Mesh::Capsule(0.15f, 0.44f, 40, 8), AlongZ({0, kHubHeight, -0.14f})},
        {Mesh::RoundedCylinder(0.11f, 0.05f, 0.02f, 3, 32), AlongZ({0, kHubHeight, -0.37f})},
    };
    return tb::MergeMeshes(parts, "NeckAndMotor");
}

std::shared_ptr<tb::Mesh> Blades() {
    // A broad paddle along +x from the hub, widest two thirds out.
    const std::vector<Vector2> outline = toykit::Outline2D::Parametric(
        [](float t) {
            const float a = 2.0f * kPi * t;
            const float x = 0.27f + 0.2f * std::cos(a);
            const float widen = 0.55f + 0.45f * (x - 0.07f) / 0.4f;
            return Vector2(x, 0.13f * widen * std::sin(a));
        },
        0.012f);
    tb::ExtrudeOptions o;
    o.depth = 0.012f;
    o.bevelRadius = 0.004f;
    o.bevelSegments = 1;
    const auto blade = Mesh::Extrude(outline, {}, o);
    std::vector<MeshPart> parts;
    for (int k = 0; k < 4; ++k) {
        // Each blade pitched about its own length, so it reads as a propeller and not a disc.
        const Quaternion turn =
            Quaternion::Euler(0, 0, 90.0f * static_cast<float>(k)) * Quaternion::Euler(24.0f, 0, 0);
        parts.push_back({blade, Matrix4x4::TRS({}, turn, Vector3::one())});
    }
    parts.push_back({Mesh::RoundedCylinder(0.075f, 0.09f, 0.035f, 4, 32), AlongZ({})});
    return tb::MergeMeshes(parts, "Blades");
}

std::shared_ptr<tb::Mesh> BlurDisc() {
    const std::vector<MeshPart> parts = {{Mesh::Cylinder(0.47f, 0.004f, 64), AlongZ({})}};
    return tb::MergeMeshes(parts, "BlurDisc");
}

std::shared_ptr<tb::Mesh> Cage() {
    std::vector<MeshPart> parts;
    const float wire = 0.007f;
    // Rims at the back and round the dome's edge.
    parts.push_back({Mesh::Torus(kCageRadius, 0.014f, 72, 8), AlongZ({0, 0, GrilleZ(kCageRadius)})});
    parts.push_back({Mesh::Torus(kCageRadius - 0.02f, 0.012f, 72, 8), AlongZ({0, 0, -0.07f})});
    // Rings across the dome.
    for (const float r : {0.14f, 0.25f, 0.36f, 0.46f}) {
        parts.push_back({Mesh::Torus(r, wire, 56, 6), AlongZ({0, 0, GrilleZ(r)})});
    }
    // Spokes over the dome, and straight ones behind.
    const int spokes = 20;
    for (int i = 0; i < spokes; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(spokes);
        const Vector3 dir(std::cos(a), std::sin(a), 0);
        std::vector<Vector3> path;
        for (int s = 0; s <= 8; ++s) {
            const float r = 0.07f + (kCageRadius - 0.07f) * static_cast<float>(s) / 8.0f;
            path.push_back(dir * r + Vector3(0, 0, GrilleZ(r)));
        }
        parts.push_back({Mesh::Tube(path, wire, 5), Matrix4x4::identity()});
        if (i % 2 == 0) {
            const std::vector<Vector3> back = {dir * 0.12f + Vector3(0, 0, -0.07f),
                                               dir * (kCageRadius - 0.02f) + Vector3(0, 0, -0.07f)};
            parts.push_back({Mesh::Tube(back, wire, 5), Matrix4x4::identity()});
        }
    }
    // The band joining the rims.
    const std::vector<Vector3> band = {{0, kCageRadius - 0.01f, -0.07f},
                                       {0, kCageRadius, GrilleZ(kCageRadius)}};
    for (int i = 0; i < 8; ++i) {
        const Quaternion q = Quaternion::Euler(0, 0, 45.0f * static_cast<float>(i));
        parts.push_back({Mesh::Tube(band, 0.01f, 6), Matrix4x4::TRS({}, q, Vector3::one())});
    }
    return tb::MergeMeshes(parts, "Cage");
}

std::shared_ptr<tb::Mesh> Badge() {
    const std::vector<MeshPart> parts = {{Mesh::RoundedCylinder(0.07f, 0.03f, 0.012f, 3, 32), AlongZ({})}};
    return tb::MergeMeshes(parts, "Badge");
}

std::shared_ptr<tb::Mesh> ButtonCap() {
    const std::vector<MeshPart> parts = {{Mesh::RoundedCylinder(0.075f, 0.12f, 0.035f, 4, 32), AlongZ({})}};
    return tb::MergeMeshes(parts, "ButtonCap");
}

std::shared_ptr<tb::Mesh> ButtonBezel() {
    const std::vector<MeshPart> parts = {
        {Mesh::RoundedCylinder(0.1f, 0.05f, 0.02f, 3, 32), AlongZ({0, 0, 0.015f})}};
    return tb::MergeMeshes(parts, "ButtonBezel");
}

}  // namespace TFan::FanModel
