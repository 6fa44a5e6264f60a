#include "toys/TempleBlock/BlockModel.h"

#include <cmath>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"

namespace TempleBlock::BlockModel {

namespace {

using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

constexpr float kPi = 3.14159265f;

// A point on the body's surface in the direction given by a longitude (0 facing -Z, growing
// toward +X) and a height within the body (-1 bottom, 1 top), pushed out by `lift`.
Vector3 OnBody(float longitude, float height, float lift = 0.0f) {
    const float ring = std::sqrt(std::max(0.0f, 1.0f - height * height));
    const Vector3 d(std::sin(longitude) * ring, height, -std::cos(longitude) * ring);
    const Vector3 n = Vector3(d.x / kBodyHalf.x, d.y / kBodyHalf.y, d.z / kBodyHalf.z).Normalized();
    return kBodyCentre + Vector3(d.x * kBodyHalf.x, d.y * kBodyHalf.y, d.z * kBodyHalf.z) + n * lift;
}

// A line round the body at one height, from one longitude to another.
std::vector<Vector3> Band(float height, float from, float to, float lift, int points) {
    std::vector<Vector3> path;
    for (int i = 0; i <= points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points);
        path.push_back(OnBody(from + (to - from) * t, height, lift));
    }
    return path;
}

}  // namespace

float TopAt(float x, float z) {
    const float u = x / kBodyHalf.x, w = z / kBodyHalf.z;
    return kBodyCentre.y + kBodyHalf.y * std::sqrt(std::max(0.0f, 1.0f - u * u - w * w));
}

std::shared_ptr<tb::Mesh> Body() {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::UvSphere(0.5f, 64, 32), Matrix4x4::TRS(kBodyCentre, Quaternion::identity(), kBodyHalf * 2.0f)},
    };
    return tb::MergeMeshes(parts, "TempleBlock/Body");
}

std::shared_ptr<tb::Mesh> Trim() {
    std::vector<tb::MeshPart> parts;
    // Two fine gold lines round the waist, above and below the mouth, and a ring on the crown.
    for (const float h : {0.24f, -0.3f}) {
        std::vector<Vector3> ring = Band(h, 0.0f, 2.0f * kPi, 0.004f, 96);
        ring.pop_back();
        parts.push_back({Mesh::Tube(ring, 0.012f, 8, true), Matrix4x4::identity()});
    }
    {
        std::vector<Vector3> crown = Band(0.9f, 0.0f, 2.0f * kPi, 0.004f, 64);
        crown.pop_back();
        parts.push_back({Mesh::Tube(crown, 0.014f, 8, true), Matrix4x4::identity()});
    }
    return tb::MergeMeshes(parts, "TempleBlock/Trim");
}

std::shared_ptr<tb::Mesh> Mouth() {
    // The slit runs two thirds of the way round, widest at the front and closing to a point at
    // its ends, half sunk into the body so it reads as a cut.
    const std::vector<Vector3> path = Band(-0.04f, -1.1f, 1.1f, -0.03f, 64);
    tb::SweepOptions options;
    options.scale = [](float t) { return 0.25f + 0.75f * std::sin(t * kPi); };
    const std::vector<tb::Vector2> profile = tb::SweepProfile::Circle(0.06f, 16);
    std::vector<tb::Vector2> flat;
    for (const tb::Vector2 p : profile) flat.push_back({p.x * 1.7f, p.y * 0.8f});
    return Mesh::Sweep(flat, path, options);
}

std::shared_ptr<tb::Mesh> Cushion() {
    return Mesh::RoundedBox({2.1f, 0.3f, 1.8f}, 0.14f, 6);
}

std::shared_ptr<tb::Mesh> CushionTrim() {
    std::vector<tb::MeshPart> parts;
    // The piping round the seam.
    std::vector<Vector3> seam;
    for (int i = 0; i < 96; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 96.0f;
        const float c = std::cos(a), s = std::sin(a);
        // A rounded rectangle by a superellipse.
        const float x = 1.03f * std::copysign(std::pow(std::abs(c), 0.25f), c);
        const float z = 0.88f * std::copysign(std::pow(std::abs(s), 0.25f), s);
        seam.push_back({x, 0.15f, z});
    }
    parts.push_back({Mesh::Tube(seam, 0.028f, 8, true), Matrix4x4::identity()});
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            const Vector3 corner(x * 1.02f, 0.13f, z * 0.87f);
            parts.push_back({Mesh::UvSphere(0.045f, 12, 8), Matrix4x4::Translate(corner)});
            parts.push_back({
                Mesh::Cone(0.05f, 0.2f, 12),
                Matrix4x4::TRS(corner + Vector3(x * 0.04f, -0.11f, z * 0.04f),
                               Quaternion::Euler(180.0f, 0.0f, 0.0f), Vector3::one()),
            });
        }
    }
    return tb::MergeMeshes(parts, "TempleBlock/Cushion");
}

std::shared_ptr<tb::Mesh> MalletHandle(float length) {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Frustum(0.042f, 0.03f, length, 16),
         Matrix4x4::TRS({0.0f, 0.0f, length * 0.5f}, Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::one())},
        // A rounded end under the hand.
        {Mesh::UvSphere(0.045f, 16, 8), Matrix4x4::identity()},
    };
    return tb::MergeMeshes(parts, "TempleBlock/Handle");
}

std::shared_ptr<tb::Mesh> MalletHead(float length, float headRadius) {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::UvSphere(headRadius, 32, 16),
         Matrix4x4::TRS({0.0f, 0.0f, length}, Quaternion::identity(), {1.0f, 1.0f, 1.12f})},
    };
    return tb::MergeMeshes(parts, "TempleBlock/Head");
}

}  // namespace TempleBlock::BlockModel
