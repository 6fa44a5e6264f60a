#include "toys/Game_78/ScrewModel.h"

#include <algorithm>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"

namespace Game_78::ScrewModel {

namespace {

using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

constexpr float kShank = 0.2f;
constexpr float kPitch = 0.24f;

// Built about +Y (as the lathe and the helix are), then laid along +Z.
Matrix4x4 AlongZ(Vector3 yUpOffset = {}) {
    return Matrix4x4::TRS({}, Quaternion::Euler({90.0f, 0.0f, 0.0f}), Vector3::one()) *
           Matrix4x4::TRS(yUpOffset, Quaternion::identity(), Vector3::one());
}

}  // namespace

std::shared_ptr<tb::Mesh> Screw() {
    // The shank from the point up to under the head, a little waisted where it meets it.
    const float top = -kHeadHeight;
    const std::vector<Vector2> shank = {{0.0f, -kLength},          {0.06f, -kLength + 0.16f},
                                        {kShank, -kLength + 0.5f}, {kShank, top - 0.05f},
                                        {kShank + 0.04f, top},     {0.0f, top}};
    // The thread: a rounded ridge wound from near the point to below the head, running out at
    // both ends.
    const float from = -kLength + 0.3f, to = top - 0.2f;
    std::vector<Vector3> helix = tb::SweepPath::Helix(kShank + 0.02f, kPitch, (to - from) / kPitch, 40);
    tb::SweepOptions thread;
    thread.scale = [](float t) { return std::clamp(std::min(t, 1.0f - t) * 12.0f, 0.15f, 1.0f); };
    const auto ridge = Mesh::Sweep(tb::SweepProfile::Circle(0.065f, 10), helix, thread);
    // The head: a domed pan with a rounded rim.
    const std::vector<Vector2> head = {{0.0f, top},
                                       {kHeadRadius * 0.92f, top},
                                       {kHeadRadius, top + 0.06f},
                                       {kHeadRadius * 0.96f, top + 0.16f},
                                       {kHeadRadius * 0.78f, -0.02f},
                                       {0.0f, 0.0f}};
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Lathe(shank, 40), AlongZ()},
        {ridge, AlongZ({0.0f, from, 0.0f})},
        {Mesh::Lathe(head, 48), AlongZ()},
    };
    return tb::MergeMeshes(parts, "Screw/Screw");
}

std::shared_ptr<tb::Mesh> Cross() {
    const std::vector<tb::MeshPart> parts = {
        // Sunk into the head so that only their tops show, flush with its crown: the recess.
        {Mesh::RoundedBox({0.62f, 0.12f, 0.05f}, 0.02f, 3),
         Matrix4x4::TRS({0.0f, 0.0f, -0.018f}, Quaternion::identity(), Vector3::one())},
        {Mesh::RoundedBox({0.12f, 0.62f, 0.05f}, 0.02f, 3),
         Matrix4x4::TRS({0.0f, 0.0f, -0.018f}, Quaternion::identity(), Vector3::one())},
    };
    return tb::MergeMeshes(parts, "Screw/Cross");
}

std::shared_ptr<tb::Mesh> Collar() {
    const std::vector<Vector2> ring = {{0.5f, 0.0f}, {0.42f, 0.012f}, {0.3f, 0.035f}, {0.21f, 0.0f}};
    return Mesh::Lathe(ring, 40);
}

}  // namespace Game_78::ScrewModel
