#include "toys/GameAdd_Candy/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace GameAdd_Candy {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kLip = 0.07f;
constexpr Color kToffee{1.0f, 0.66f, 0.18f};
constexpr Vector2 kCentre{-0.06f, 0.02f};

float Heart(Vector2 p) {
    return Sdf::Heart((p - kCentre + Vector2(0, 0.30f)) / 0.62f) * 0.62f;
}
// The sector of the rim between two angles (radians), as a signed distance.
float Sector(Vector2 q) {
    const float a0 = -1.15f, a1 = -0.25f;
    const Vector2 n0(-std::sin(a0), std::cos(a0)), n1(std::sin(a1), -std::cos(a1));
    return std::max(-Vector2::Dot(q, n0), -Vector2::Dot(q, n1));
}
// The piece of the ring at the lower right that cracks off: inside the sector, outside the heart.
float Wedge(Vector2 p) {
    return std::max(std::max(Sdf::Circle(p - kCentre, 0.74f), Sector(p - kCentre)), -Heart(p));
}
float Disc(Vector2 p) {
    return std::max(Sdf::Circle(p - kCentre, 0.74f), -Wedge(p));
}
// The wedge, moved out and turned a little.
float Broken(Vector2 p) {
    return Wedge(kCentre + Sdf::Rotate(p - kCentre - Vector2(0.16f, -0.12f), -8.0f));
}
float Needle(Vector2 p) {
    return Sdf::Segment(p, {0.08f, -0.22f}, {0.78f, 0.62f}, 0.028f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    const float candy = Sdf::Union(Disc(p), Disc(p + Vector2(0, kLip)));
    return Sdf::Union(Sdf::Union(candy, Broken(p)), Needle(p));
}

void PaintTile(SdfPainter& painter) {
    painter.Fill([](Vector2 p) { return Disc(p + Vector2(0, kLip)); }, Deeper(kToffee, 0.3f));
    painter.FillShaded(Disc, [](Vector2 p) { return BallShade(kToffee, p, kCentre, 0.8f); });
    painter.Fill([](Vector2 p) { return Broken(p + Vector2(0, kLip * 0.7f)); }, Deeper(kToffee, 0.35f));
    painter.FillShaded(
        Broken, [](Vector2 p) { return BallShade(kToffee, p, kCentre + Vector2(0.16f, -0.12f), 0.8f); });
    // The heart pressed in, and the white scratch along its outline.
    painter.Fill([](Vector2 p) { return std::max(Heart(p), Disc(p)); }, Deeper(kToffee, 0.12f));
    painter.Fill([](Vector2 p) { return std::max(std::fabs(Heart(p)) - 0.018f, Disc(p)); },
                 Color(1, 0.97f, 0.9f, 0.9f));
    Glint(painter, kCentre + Vector2(-0.36f, 0.36f), 0.14f, 0.8f);
    painter.FillShaded(Needle, [](Vector2 p) {
        return Mix(Color(0.58f, 0.62f, 0.72f), Color(0.96f, 0.97f, 1.0f),
                   0.5f + 1.5f * (p.y - p.x * 0.5f - 0.1f));
    });
    painter.Fill([](Vector2 p) { return std::fabs(Sdf::Circle(p - Vector2(0.76f, 0.59f), 0.05f)) - 0.014f; },
                 Color(0.6f, 0.64f, 0.74f));
}

}  // namespace GameAdd_Candy
