#include "toys/Game_58/TilePicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_58 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kBallRadius = 0.82f;
// The net's tilt on the ball, so its lattice does not sit square to the viewer.
constexpr float kNetPitch = 0.0f;
constexpr float kNetYaw = 0.3f;
// Net cells per radian of the ball's surface.
constexpr float kNetCells = 1.25f;

struct Point3 {
    float x, y, z;
};

// From the viewer's frame into the net's, and back.
Point3 IntoNet(Point3 v) {
    const float cp = std::cos(kNetPitch), sp = std::sin(kNetPitch);
    const Point3 a{v.x, v.y * cp - v.z * sp, v.y * sp + v.z * cp};
    const float cy = std::cos(kNetYaw), sy = std::sin(kNetYaw);
    return {a.x * cy - a.z * sy, a.y, a.x * sy + a.z * cy};
}

Point3 OutOfNet(Point3 v) {
    const float cy = std::cos(kNetYaw), sy = std::sin(kNetYaw);
    const Point3 a{v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
    const float cp = std::cos(kNetPitch), sp = std::sin(kNetPitch);
    return {a.x, a.y * cp + a.z * sp, -a.y * sp + a.z * cp};
}

float DistanceToWhole(float v) {
    return std::fabs(v - std::round(v));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    // The beads at the rim stand a little proud of the ball.
    return Sdf::Circle(p, kBallRadius + 0.04f);
}

void PaintTile(SdfPainter& painter) {
    const Color skin(1.0f, 0.52f, 0.70f);
    const Color net(0.42f, 0.16f, 0.40f);
    const Color bead(1.0f, 0.86f, 0.93f);
    const float ppu = painter.PixelsPerUnit();
    auto ball = [](Vector2 p) { return Sdf::Circle(p, kBallRadius); };
    painter.FillShaded(ball, [=](Vector2 p) {
        Color c = BallShade(skin, p, Vector2::zero(), kBallRadius);
        const Vector2 q = p / kBallRadius;
        const float z = std::sqrt(std::max(0.0f, 1.0f - Vector2::Dot(q, q)));
        const Point3 n = IntoNet({q.x, q.y, z});
        const float lon = std::atan2(n.x, n.z), lat = std::asin(std::clamp(n.y, -1.0f, 1.0f));
        // A diamond lattice in the surface's angles; its distance in angle is turned into drawing
        // units by the foreshortening there, so the strands stay about one width all over.
        const float u = (lon + lat) * kNetCells, v = (lon - lat) * kNetCells;
        const float angle = std::min(DistanceToWhole(u), DistanceToWhole(v)) / (kNetCells * 1.4142f);
        const float d = angle * kBallRadius * std::max(std::sqrt(z), 0.2f) - 0.026f;
        const float strand = std::clamp(0.5f - d * ppu, 0.0f, 1.0f) * Smooth(0.02f, 0.25f, z);
        return Mix(c, Deeper(net, 0.25f * (1.0f - z)), strand);
    });
    // A bead in each cell that faces the viewer, drawn back to front.
    struct Bead {
        Vector2 centre;
        float z;
    };
    std::vector<Bead> beads;
    for (int i = -6; i <= 6; ++i) {
        for (int j = -6; j <= 6; ++j) {
            const float lon = (i + j + 1.0f) / (2.0f * kNetCells);
            const float lat = (i - j) / (2.0f * kNetCells);
            if (std::fabs(lat) > kPi * 0.5f || std::fabs(lon) > kPi) continue;
            const Point3 n{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
            const Point3 v = OutOfNet(n);
            if (v.z < 0.3f) continue;
            beads.push_back({Vector2(v.x, v.y) * kBallRadius, v.z});
        }
    }
    // Cells crowd where the lattice's poles meet the rim; a bead hidden by a nearer one is left out.
    std::sort(beads.begin(), beads.end(), [](const Bead& a, const Bead& b) { return a.z > b.z; });
    std::vector<Bead> shown;
    for (const Bead& b : beads) {
        const bool crowded = std::any_of(shown.begin(), shown.end(), [&](const Bead& s) {
            return Vector2::Distance(s.centre, b.centre) < 0.24f;
        });
        if (!crowded) shown.push_back(b);
    }
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const Bead& b = *it;
        const float radius = 0.17f * (0.6f + 0.4f * b.z);
        // Foreshortened toward the rim: narrower along the way to the ball's centre.
        const float turn = std::atan2(b.centre.y, b.centre.x) * 180.0f / kPi;
        const Vector2 radii(radius * (0.45f + 0.55f * b.z), radius);
        auto shape = [=](Vector2 p) { return TurnedEllipse(p, b.centre, radii, turn); };
        painter.Shadow(shape, {0.0f, -0.03f}, 0.035f, WithAlpha(kShade, 0.35f));
        painter.FillShaded(shape, [=](Vector2 p) { return BallShade(bead, p, b.centre, radius); });
        Glint(painter, b.centre, radius, 0.9f);
    }
    // A broad soft sheen over the upper left of the whole ball.
    painter.Fill(
        [](Vector2 p) {
            return TurnedEllipse(p, {-0.36f, 0.42f}, {0.26f, 0.13f}, -40);
        },
        Color(1, 1, 1, 0.45f));
}

}  // namespace Game_58
