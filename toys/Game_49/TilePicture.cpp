/*
 * Draws the toy's tile picture from signed distance shapes: a bumper, a flipper, a ball and a
 * star. The four shape functions are shared by TileSilhouette, which joins them into one outline,
 * and PaintTile, which shades them, so a change to a shape or its position reaches both. Painting
 * goes from back to front, with each main shape's shadow laid just before the shape itself.
 */
#include "toys/Game_49/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_49 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Vector2 kBumper{-0.22f, 0.3f};
constexpr float kBumperR = 0.44f;
const Vector2 kBall{0.5f, -0.12f};
constexpr float kBallR = 0.19f;
const Vector2 kPivot{-0.62f, -0.5f};
const Vector2 kTip{0.36f, -0.7f};
const Vector2 kStar{0.56f, 0.6f};

float Flipper(Vector2 p) {
    // A tapered bar: round at its pin, slimmer at its tip.
    const Vector2 d = kTip - kPivot;
    // How far along the bar the nearest point of its axis lies, 0 at the pin and 1 at the tip. The
    // clamp rounds off both ends, and the division is sound because pin and tip are different
    // points.
    const float t = std::clamp(Vector2::Dot(p - kPivot, d) / Vector2::Dot(d, d), 0.0f, 1.0f);
    // The radius shrinks evenly from 0.16 at the pin to 0.08 at the tip, so it is 0.12 halfway
    // along.
    return (p - (kPivot + d * t)).Magnitude() - (0.16f - 0.08f * t);
}
float Bumper(Vector2 p) {
    return Sdf::Circle(p - kBumper, kBumperR);
}
float Ball(Vector2 p) {
    return Sdf::Circle(p - kBall, kBallR);
}
float Star(Vector2 p) {
    return Sdf::Round(Sdf::Star5(Sdf::Rotate(p - kStar, -12.0f), 0.2f, 0.45f), 0.02f);
}

}  // namespace

// Negative inside any of the four shapes. The ball's streak and the shadows are not part of it.
float TileSilhouette(Vector2 p) {
    return Sdf::Union(Sdf::Union(Bumper(p), Flipper(p)), Sdf::Union(Ball(p), Star(p)));
}

void PaintTile(SdfPainter& painter) {
    const Color pink(1.0f, 0.28f, 0.72f), neon(1.0f, 0.55f, 0.9f);
    // The bumper: a white skirt, a pink cap, its neon ring and the white button on top.
    painter.Shadow(Bumper, {0.04f, -0.06f}, 0.08f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(Bumper,
                       [](Vector2 p) { return BallShade(Color(0.94f, 0.94f, 1.0f), p, kBumper, kBumperR); });
    // The cap, ring and button repeat the proportions of BuildBumperLook, 0.74, 0.86 and 0.3 of
    // the radius, so the tile resembles the bumper on the table.
    painter.FillShaded([](Vector2 p) { return Sdf::Circle(p - kBumper, kBumperR * 0.74f); },
                       [=](Vector2 p) { return BallShade(pink, p, kBumper, kBumperR * 0.74f); });
    painter.Fill([](Vector2 p) { return Sdf::Annular(Sdf::Circle(p - kBumper, kBumperR * 0.86f), 0.035f); },
                 neon);
    painter.FillShaded([](Vector2 p) { return Sdf::Circle(p - kBumper, kBumperR * 0.3f); },
                       [](Vector2 p) { return BallShade(Color::white(), p, kBumper, kBumperR * 0.3f); });
    // The flipper.
    painter.Shadow(Flipper, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(Flipper, [](Vector2 p) {
        // Shaded by height: greyish at y = -0.75 and below, pure white from -0.45 up.
        return Mix(Color(0.80f, 0.80f, 0.92f), Color::white(), Smooth(-0.75f, -0.45f, p.y));
    });
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - kPivot, 0.055f); }, Color(0.62f, 0.62f, 0.76f));
    // The chrome ball, with the streak of its flight.
    for (int i = 1; i <= 3; ++i) {
        // Each step goes further down and left of the ball, smaller and fainter: the first circle
        // is at (0.37, -0.23) with alpha 0.38, the third at (0.11, -0.45) with alpha 0.14. They
        // are painted before the ball, which covers the start of the trail.
        const Vector2 at = kBall + Vector2(-0.13f, -0.11f) * static_cast<float>(i);
        painter.Fill(
            [=](Vector2 p) { return Sdf::Circle(p - at, kBallR * (0.55f - 0.12f * static_cast<float>(i))); },
            WithAlpha(Color(0.75f, 0.8f, 1.0f), 0.5f - 0.12f * static_cast<float>(i)));
    }
    painter.Shadow(Ball, {0.03f, -0.04f}, 0.05f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(Ball, [](Vector2 p) {
        // Height within the ball, from -1 at the bottom to 1 at the top. Both branches below give
        // the horizon colour at v = 0, so they meet without a seam.
        const float v = (p.y - kBall.y) / kBallR;
        const Color sky(0.96f, 0.97f, 1.0f), horizon(0.22f, 0.2f, 0.34f), ground(0.66f, 0.52f, 0.78f);
        const Color c = v > 0.0f ? Mix(horizon, sky, Smooth(0.0f, 0.5f, v))
                                 : Mix(ground, horizon, Smooth(-0.8f, 0.0f, v));
        // Darkens from 60% of the radius out to the rim, which makes the disc look round.
        return Mix(c, Deeper(c, 0.3f), Smooth(0.6f, 1.0f, (p - kBall).Magnitude() / kBallR));
    });
    Glint(painter, kBall + Vector2(-0.07f, 0.08f), 0.05f);
    // The star.
    painter.Shadow(Star, {0.02f, -0.04f}, 0.05f, WithAlpha(kShade, 0.3f));
    // The shading radius is the star's 0.2 plus its rounding of 0.02.
    painter.FillShaded(Star, [](Vector2 p) { return BallShade(kYellow, p, kStar, 0.22f); });
}

}  // namespace Game_49
