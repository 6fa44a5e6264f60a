/*
 * Draws the toy's tile from signed distance functions, which are negative inside a shape. Each
 * part has its own function, used both by TileSilhouette, for the outline of the whole, and by
 * PaintTile, which lays the parts down from back to front. A change to a part's function therefore
 * moves its outline and its paint together. The barrel, foot and handle share the axis x -0.52.
 */
#include "toys/Game_54/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_54 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// Centre of the balloon's shape, shading and glint. The knot and the hose's end have coordinates
// of their own and don't follow it.
const Vector2 kBalloon{0.3f, 0.26f};

float Barrel(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(-0.52f, -0.22f), {0.13f, 0.46f}, 0.05f);
}
float Foot(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(-0.52f, -0.74f), {0.3f, 0.06f}, 0.04f);
}
float Handle(Vector2 p) {
    // The grip, and a rod from y 0.16 to 0.48 that reaches into both the grip and the barrel,
    // whose top is at 0.24.
    return Sdf::Union(Sdf::RoundBox(p - Vector2(-0.52f, 0.5f), {0.3f, 0.06f}, 0.06f),
                      Sdf::RoundBox(p - Vector2(-0.52f, 0.32f), {0.03f, 0.16f}, 0.02f));
}
float Balloon(Vector2 p) {
    Vector2 q = p - kBalloon;
    // Makes the ellipse a pear: x is divided by up to 1.1 towards the top, which widens it, and by
    // down to 0.9 towards the knot, which narrows it. The clamp keeps the divisor within those
    // limits far from the balloon.
    q.x /= 1.0f + 0.1f * std::clamp(q.y / 0.5f, -1.0f, 1.0f);
    return Sdf::Ellipse(q, {0.44f, 0.52f});
}
float Knot(Vector2 p) {
    // The tip at y -0.24 lies just inside the balloon, whose lowest point is -0.26, so the two
    // join.
    return Sdf::Round(Sdf::Triangle(p, {0.3f, -0.24f}, {0.24f, -0.34f}, {0.36f, -0.34f}), 0.02f);
}
float Hose(Vector2 p) {
    // Larger than any distance on the tile, so the first segment replaces it.
    float d = 1e9f;
    Vector2 last(-0.39f, -0.6f);
    for (int i = 1; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        // Down off the barrel, along the floor and up into the knot.
        const Vector2 next(-0.39f + 0.69f * t, -0.6f - 0.22f * std::sin(t * kPi) + 0.26f * t * t);
        // The curve is a chain of 16 straight pieces. It starts on the barrel's right edge at
        // (-0.39, -0.6), is at about (-0.05, -0.76) halfway and ends at (0.3, -0.34), the middle
        // of the knot's base.
        d = std::min(d, Sdf::Segment(p, last, next, 0.035f));
        last = next;
    }
    return d;
}
float Pump(Vector2 p) {
    return Sdf::Union(Sdf::Union(Barrel(p), Foot(p)), Sdf::Union(Handle(p), Hose(p)));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Pump(p), Sdf::Union(Balloon(p), Knot(p)));
}

void PaintTile(SdfPainter& painter) {
    const Color rubber(0.18f, 0.56f, 1.0f);
    painter.Shadow([](Vector2 p) { return Pump(p); }, {0.03f, -0.05f}, 0.05f, WithAlpha(kShade, 0.35f));
    // Painted first, so that the barrel covers the hose's start and the knot its end.
    painter.Fill([](Vector2 p) { return Hose(p); }, Color(0.2f, 0.2f, 0.24f));
    painter.Fill([](Vector2 p) { return Foot(p); }, Color(0.16f, 0.16f, 0.2f));
    painter.FillShaded([](Vector2 p) { return Barrel(p); },
                       [](Vector2 p) {
                           // Runs from -1 at the barrel's left edge to 1 at its right, with plain
                           // red in the middle. At x -0.585 it is -0.5, which lightens the red by
                           // 0.15.
                           const float side = std::clamp((p.x + 0.52f) / 0.13f, -1.0f, 1.0f);
                           return Deeper(Lighter(kRed, 0.3f * std::max(0.0f, -side)),
                                         0.35f * std::max(0.0f, side));
                       });
    // The bands are 0.01 wider than the barrel on each side, so they seem to go round it.
    for (const float y : {-0.58f, 0.12f}) {
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::RoundBox(p - Vector2(-0.52f, y), {0.14f, 0.02f}, 0.01f);
            },
            Color(0.85f, 0.86f, 0.9f));
    }
    painter.Fill([](Vector2 p) { return Handle(p); }, Color(0.14f, 0.14f, 0.18f));
    // Comes after the pump's parts, so the balloon's shadow falls on the hose as well.
    painter.Shadow([](Vector2 p) { return Balloon(p); }, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.3f));
    painter.Fill([](Vector2 p) { return Knot(p); }, Deeper(rubber, 0.2f));
    painter.FillShaded([](Vector2 p) { return Balloon(p); },
                       [=](Vector2 p) { return BallShade(rubber, p, kBalloon, 0.5f); });
    Glint(painter, kBalloon + Vector2(-0.18f, 0.24f), 0.08f, 0.9f);
}

}  // namespace Game_54
