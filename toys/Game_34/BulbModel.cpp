/*
 * Builds the bulb's parts as separate meshes that share one origin, so they fit together without
 * being moved. The glass, screw and tip are profiles of (radius, height) points turned round the Y
 * axis, while the wires and filament are tubes along paths. Heights and radii where parts meet
 * must be changed together.
 */
#include "toys/Game_34/BulbModel.h"

#include <cmath>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"

namespace Game_34::BulbModel {

using tb::Vector2;
using tb::Vector3;
namespace PM = tb::ProceduralMesh;

std::shared_ptr<tb::Mesh> Glass() {
    // Up the neck, round the pear and over the crown to the axis.
    std::vector<Vector2> profile = {{0.17f, 0.0f}, {0.18f, 0.1f}};
    for (int i = 0; i <= 14; ++i) {
        // The angle runs from -1.05 to 1.55 radians. The first point is about (0.199, 0.253), just
        // outside the neck, and the last about (0.008, 1.0), just short of the axis.
        const float a = -1.05f + 2.6f * static_cast<float>(i) / 14.0f;  // from below the equator to the crown
        profile.emplace_back(0.4f * std::cos(a), 0.6f + 0.4f * std::sin(a));
    }
    // Closes the pinhole the arc leaves at the crown.
    profile.emplace_back(0.0f, 1.0f);
    return PM::Lathe(profile, 36);
}

std::shared_ptr<tb::Mesh> Screw() {
    std::vector<Vector2> profile;
    profile.emplace_back(0.13f, -0.26f);
    for (int i = 0; i <= 10; ++i) {
        const float y = -0.26f + 0.028f * static_cast<float>(i);
        // Odd steps stand out by 0.02, which makes five ridges between y -0.26 and 0.02. They are
        // closed rings, not a true spiral thread.
        profile.emplace_back(i % 2 == 0 ? 0.17f : 0.19f, y);
    }
    profile.emplace_back(0.18f, 0.02f);
    profile.emplace_back(0.0f, 0.02f);
    return PM::Lathe(profile, 32);
}

std::shared_ptr<tb::Mesh> Tip() {
    // Starts and ends on the axis, so the tip is closed; its top at y -0.26 meets the bottom of
    // the screw at the same radius, 0.13.
    const std::vector<Vector2> profile = {{0.0f, -0.36f}, {0.05f, -0.35f}, {0.07f, -0.32f},
                                          {0.13f, -0.3f}, {0.13f, -0.26f}, {0.0f, -0.26f}};
    return PM::Lathe(profile, 24);
}

std::shared_ptr<tb::Mesh> Wires() {
    // The upper ends, at x -0.14 and 0.14 and y 0.55, are where the filament begins and ends; 0.55
    // must stay equal to `kGlowAt`.
    const std::vector<Vector3> left = {{-0.04f, 0.05f, 0.0f}, {-0.05f, 0.35f, 0.0f}, {-0.14f, 0.55f, 0.0f}};
    const std::vector<Vector3> right = {{0.04f, 0.05f, 0.0f}, {0.05f, 0.35f, 0.0f}, {0.14f, 0.55f, 0.0f}};
    const std::vector<tb::MeshPart> parts = {
        {PM::Tube(left, 0.008f, 6)},
        {PM::Tube(right, 0.008f, 6)},
        {PM::Frustum(0.06f, 0.03f, 0.3f, 16), tb::Matrix4x4::Translate({0.0f, 0.18f, 0.0f})},
    };
    return tb::MergeMeshes(parts, "bulb wires");
}

std::shared_ptr<tb::Mesh> Filament() {
    std::vector<Vector3> coil;
    // Twelve turns over 96 steps give eight points a turn. The sag is deepest half-way, where the
    // coil's centre line drops to y 0.52.
    for (int i = 0; i <= 96; ++i) {
        const float t = static_cast<float>(i) / 96.0f;
        const float a = t * 12.0f * 6.2831853f;
        // A tight coil sagging a little between the wires.
        coil.emplace_back(-0.14f + 0.28f * t, kGlowAt - 0.03f * std::sin(t * 3.14159f) + 0.018f * std::sin(a),
                          0.018f * std::cos(a));
    }
    return PM::Tube(coil, 0.006f, 5);
}

}  // namespace Game_34::BulbModel
