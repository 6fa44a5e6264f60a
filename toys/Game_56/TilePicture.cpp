/*
 * Describes the picture as signed distance functions, negative inside a shape, and paints it from
 * them. Star and Balloon give the shapes, kBalloons the places and colours; the silhouette and the
 * painter both read these, so moving a balloon changes outline and picture together. Painting runs
 * from back to front: star, dots, then balloons.
 */
#include "toys/Game_56/TilePicture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_56 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

struct Spot {
    Vector2 at;
    Color color;
};
// Three rows of three, staggered, the middle one of the top row bursting.
const std::array<Spot, 8> kBalloons = {{{{-0.5f, 0.44f}, kRed},
                                        {{0.5f, 0.44f}, kBlue},
                                        {{-0.27f, -0.02f}, kYellow},
                                        {{0.27f, -0.02f}, kPurple},
                                        {{-0.62f, -0.02f}, kGreen},
                                        {{-0.5f, -0.48f}, kOrange},
                                        {{0.0f, -0.48f}, kPink},
                                        {{0.5f, -0.48f}, kGreen}}};
const Vector2 kBurst{0.02f, 0.46f};

float Balloon(Vector2 p, Vector2 c) {
    Vector2 q = p - c;
    // Widens the top and narrows the bottom: at 0.22 above the centre x is divided by 1.12, at
    // 0.22 below by 0.88. The clamp keeps the divisor in that range however far away p lies, so it
    // never reaches zero.
    q.x /= 1.0f + 0.12f * std::clamp(q.y / 0.22f, -1.0f, 1.0f);
    const float body = Sdf::Ellipse(q, {0.19f, 0.23f});
    const float knot = Sdf::Triangle(p - c, {0.0f, -0.21f}, {-0.04f, -0.27f}, {0.04f, -0.27f});
    return std::min(body, knot);
}

float Star(Vector2 p) {
    const Vector2 q = p - kBurst;
    const float a = std::atan2(q.y, q.x);
    // The radius swings between 0.08 and 0.22 eight times round the circle, which makes eight
    // points.
    const float r = 0.15f + 0.07f * std::cos(a * 8.0f);
    return Sdf::Length(q) - r;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    float d = Star(p);
    for (const Spot& b : kBalloons) d = std::min(d, Balloon(p, b.at));
    return d;
}

void PaintTile(SdfPainter& painter) {
    painter.Fill([](Vector2 p) { return Star(p); }, Lighter(kYellow, 0.35f));
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * kPi / 3.0f + 0.3f;
        const Vector2 at = kBurst + Vector2(std::cos(a), std::sin(a)) * 0.24f;
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - at, 0.035f); }, k % 2 ? kPink : kBlue);
    }
    for (const Spot& b : kBalloons) {
        // Each shadow goes down just before its balloon, so it also falls on balloons earlier in
        // the array.
        painter.Shadow([=](Vector2 p) { return Balloon(p, b.at); }, {0.02f, -0.04f}, 0.04f,
                       WithAlpha(kShade, 0.3f));
        painter.FillShaded(
            [=](Vector2 p) { return Balloon(p, b.at); },
            [=](Vector2 p) { return BallShade(b.color, p, b.at + Vector2(0.0f, 0.02f), 0.24f); });
        Glint(painter, b.at + Vector2(-0.08f, 0.1f), 0.04f, 0.9f);
    }
}

}  // namespace Game_56
