/*
 * Draws the tile's picture from signed distances, which are negative inside a shape. Blade and
 * Handle share the paddle's tilted space through Local, while Ball stands in the picture's own.
 * TileSilhouette joins the three into one outline, and PaintTile lays them down back to front, so
 * the order of its calls decides what covers what.
 */
#include "toys/GameAdd_PingPong/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace GameAdd_PingPong {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// The paddle leans to the right, its handle to the lower left; the ball flies off to the upper
// right.
constexpr float kTurn = -35.0f;
const Vector2 kBlade{-0.05f, 0.12f};
const Vector2 kBall{0.62f, 0.62f};
constexpr float kBallR = 0.19f;

// Turns the point back by kTurn so the paddle can be described upright: local (0, -0.84) is about
// (-0.53, -0.57) in the picture.
Vector2 Local(Vector2 p) {
    return Sdf::Rotate(p - kBlade, -kTurn);
}
float Blade(Vector2 p) {
    return Sdf::Ellipse(Local(p), {0.56f, 0.6f});
}
float Handle(Vector2 p) {
    const Vector2 q = Local(p);
    return Sdf::RoundBox(q - Vector2(0, -0.84f), {0.13f, 0.3f}, 0.1f);
}
float Ball(Vector2 p) {
    return Sdf::Circle(p - kBall, kBallR);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Sdf::Union(Blade(p), Handle(p)), Ball(p));
}

void PaintTile(SdfPainter& painter) {
    const Color red(0.90f, 0.18f, 0.20f), wood(0.86f, 0.60f, 0.34f);
    painter.Shadow([](Vector2 p) { return Sdf::Union(Blade(p), Handle(p)); }, {0.04f, -0.06f}, 0.08f,
                   WithAlpha(kShade, 0.35f));
    painter.FillShaded(Handle, [=](Vector2 p) {
        const Vector2 q = Local(p);
        return Mix(Deeper(wood, 0.2f), Lighter(wood, 0.15f), Smooth(-0.11f, 0.11f, -q.x));
    });
    // The wooden edge round the blade, then the red rubber with its soft sheen.
    painter.Fill(Blade, Deeper(wood, 0.1f));
    // Adding to a distance shrinks the shape, so a 0.045 rim of wood stays visible.
    painter.FillShaded([](Vector2 p) { return Blade(p) + 0.045f; },
                       [=](Vector2 p) { return BallShade(red, p, kBlade, 0.6f); });
    painter.Fill(
        [](Vector2 p) {
            // Cutting a circle set to the lower right out of the blade leaves a crescent of sheen
            // at the upper left.
            return Sdf::Intersect(Blade(p) + 0.05f, -(Sdf::Circle(p - kBlade - Vector2(0.1f, -0.1f), 0.5f)));
        },
        WithAlpha(Color::white(), 0.12f));
    // The ball, and the dashes of its flight.
    for (int i = 1; i <= 3; ++i) {
        // Each dash lies farther back along the flight, smaller and fainter: radius 0.037 to
        // 0.021, alpha 0.62 to 0.26.
        const Vector2 at = kBall + Vector2(-0.15f, -0.13f) * static_cast<float>(i);
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - at, 0.045f - 0.008f * static_cast<float>(i)); },
                     WithAlpha(Color(1.0f, 0.8f, 0.5f), 0.8f - 0.18f * static_cast<float>(i)));
    }
    painter.Shadow(Ball, {0.03f, -0.04f}, 0.05f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(Ball,
                       [](Vector2 p) { return BallShade(Color(1.0f, 0.58f, 0.16f), p, kBall, kBallR); });
    Glint(painter, kBall + Vector2(-0.06f, 0.06f), 0.05f);
}

}  // namespace GameAdd_PingPong
