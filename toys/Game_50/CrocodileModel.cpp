#include "toys/Game_50/CrocodileModel.h"

#include <cmath>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"

namespace Game_50::CrocodileModel {

namespace {

using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

constexpr float kPi = 3.14159265f;

Matrix4x4 Ellipsoid(Vector3 centre, Vector3 size, Vector3 euler = {}) {
    return Matrix4x4::TRS(centre, Quaternion::Euler(euler), size);
}

}  // namespace

std::vector<Vector3> ToothPlaces(int count) {
    std::vector<Vector3> places;
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        const float a = (-62.0f + 124.0f * t) * kPi / 180.0f;
        places.push_back({1.75f * std::sin(a), 1.12f, -0.55f - 1.75f * std::cos(a)});
    }
    return places;
}

std::shared_ptr<tb::Mesh> LowerJaw() {
    const auto ball = Mesh::UvSphere(0.5f, 48, 24);
    const std::vector<tb::MeshPart> parts = {
        {ball, Ellipsoid({0.0f, 0.45f, 0.8f}, {5.2f, 1.5f, 8.0f})},
        // Cheeks bulging at the back, where the head meets the neck.
        {ball, Ellipsoid({1.7f, 0.8f, 3.6f}, {2.2f, 1.8f, 2.8f})},
        {ball, Ellipsoid({-1.7f, 0.8f, 3.6f}, {2.2f, 1.8f, 2.8f})},
    };
    return tb::MergeMeshes(parts, "Croc/LowerJaw");
}

std::shared_ptr<tb::Mesh> Gum() {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::UvSphere(0.5f, 48, 16), Ellipsoid({0.0f, 1.05f, 0.6f}, {4.3f, 0.45f, 6.9f})},
    };
    return tb::MergeMeshes(parts, "Croc/Gum");
}

std::shared_ptr<tb::Mesh> ToothMesh() {
    // Sunk 0.25 into the gum at its base, blunt and rounded at its tip.
    const std::vector<Vector2> profile = {{0.0f, -0.25f}, {0.34f, -0.25f}, {0.36f, 0.1f},  {0.33f, 0.5f},
                                          {0.26f, 0.85f}, {0.18f, 1.05f},  {0.09f, 1.15f}, {0.0f, 1.18f}};
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Lathe(profile, 32), Matrix4x4::Rotate(Quaternion::Euler(90.0f, 0.0f, 0.0f))},
    };
    return tb::MergeMeshes(parts, "Croc/Tooth");
}

std::shared_ptr<tb::Mesh> UpperJaw() {
    const auto ball = Mesh::UvSphere(0.5f, 48, 24);
    std::vector<tb::MeshPart> parts = {
        // The snout and the crown of the head, seen from the hinge.
        {ball, Ellipsoid({0.0f, 0.55f, -3.7f}, {4.9f, 1.3f, 7.6f})},
        {ball, Ellipsoid({0.0f, 1.05f, -0.9f}, {4.2f, 2.1f, 3.4f})},
        // The eyes' sockets, bulging up from the crown.
        {ball, Ellipsoid({-1.15f, 1.85f, -1.0f}, {1.5f, 1.3f, 1.5f})},
        {ball, Ellipsoid({1.15f, 1.85f, -1.0f}, {1.5f, 1.3f, 1.5f})},
    };
    // Nostril bumps at the snout's tip and a row of bumps down the crown.
    for (const float x : {-0.55f, 0.55f}) {
        parts.push_back({ball, Ellipsoid({x, 1.12f, -6.6f}, {0.55f, 0.4f, 0.55f})});
    }
    for (int i = 0; i < 4; ++i) {
        const float z = -2.6f - 0.9f * static_cast<float>(i);
        for (const float x : {-0.9f, 0.9f}) {
            parts.push_back({ball, Ellipsoid({x * (1.0f - 0.12f * static_cast<float>(i)), 1.1f, z},
                                             {0.45f, 0.3f, 0.55f})});
        }
    }
    return tb::MergeMeshes(parts, "Croc/UpperJaw");
}

std::shared_ptr<tb::Mesh> Palate() {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::UvSphere(0.5f, 48, 16), Ellipsoid({0.0f, 0.0f, -3.5f}, {4.2f, 0.5f, 6.8f})},
    };
    return tb::MergeMeshes(parts, "Croc/Palate");
}

std::shared_ptr<tb::Mesh> UpperTeeth() {
    // Small teeth round the palate's front, pointing down out of it.
    const auto cone = Mesh::Cone(0.2f, 0.5f, 16);
    std::vector<tb::MeshPart> parts;
    for (int i = 0; i < 9; ++i) {
        const float a = (-70.0f + 17.5f * static_cast<float>(i)) * kPi / 180.0f;
        const Vector3 at(1.75f * std::sin(a), -0.12f, -3.5f - 2.95f * std::cos(a));
        parts.push_back({cone, Matrix4x4::TRS(at, Quaternion::Euler(180.0f, 0.0f, 0.0f), Vector3::one())});
    }
    return tb::MergeMeshes(parts, "Croc/UpperTeeth");
}

std::shared_ptr<tb::Mesh> Eyes() {
    const auto ball = Mesh::UvSphere(0.5f, 32, 16);
    std::vector<tb::MeshPart> parts;
    for (const float x : {-1.15f, 1.15f})
        parts.push_back({ball, Ellipsoid({x, 2.35f, -1.0f}, {1.25f, 1.25f, 1.25f})});
    return tb::MergeMeshes(parts, "Croc/Eyes");
}

std::shared_ptr<tb::Mesh> Pupils() {
    const auto ball = Mesh::UvSphere(0.5f, 24, 12);
    std::vector<tb::MeshPart> parts;
    // Upright slits on the eyes' fronts, which face the player while the mouth is open.
    for (const float x : {-1.15f, 1.15f}) {
        parts.push_back({ball, Ellipsoid({x, 2.2f, -1.6f}, {0.24f, 0.72f, 0.12f}, {-15.0f, 0.0f, 0.0f})});
    }
    return tb::MergeMeshes(parts, "Croc/Pupils");
}

}  // namespace Game_50::CrocodileModel
