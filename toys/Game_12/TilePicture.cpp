/*
 * Draws the tile from signed distance functions, negative inside a shape. Body and Swoosh serve
 * both the silhouette and the paint, so a change to either shape reaches both. PaintTile works
 * from back to front, since later layers cover earlier ones: shadow, swooshes, body, lit rim,
 * weights, then hub.
 */
#include "toys/Game_12/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_12 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kTurn = 14.0f;
constexpr float kReach = 0.47f;
constexpr float kLobe = 0.29f;

Vector2 Lobe(int i) {
    // kTurn tips the whole figure off upright, which puts the lobes at 104, 224 and 344 degrees.
    const float a = kPi * 0.5f + 2.0f * kPi * static_cast<float>(i) / 3.0f + kTurn * kPi / 180.0f;
    return Vector2(std::cos(a), std::sin(a)) * kReach;
}

float Body(Vector2 p) {
    float d = Sdf::Circle(p, 0.3f);
    for (int i = 0; i < 3; ++i) d = SmoothUnion(d, Sdf::Circle(p - Lobe(i), kLobe), 0.16f);
    return d;
}

// Two swoosh arcs round the spinner: it is whirring.
float Swoosh(Vector2 p) {
    // Both arcs have the same measures and are turned 180 degrees apart, so they face each other
    // across the spinner.
    const float a = Sdf::Arc(Sdf::Rotate(p, 150.0f), 50.0f, 0.8f, 0.03f);
    const float b = Sdf::Arc(Sdf::Rotate(p, -30.0f), 50.0f, 0.8f, 0.03f);
    return Sdf::Union(a, b);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Body(p), Swoosh(p));
}

void PaintTile(SdfPainter& painter) {
    const Color blue(0.16f, 0.42f, 0.95f);
    const Color chrome(0.90f, 0.92f, 0.96f);
    painter.Shadow([](Vector2 p) { return Body(p); }, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    painter.Fill([](Vector2 p) { return Swoosh(p); }, kOrange);
    // The mix grows with y - x, so the blue lightens toward the upper left, the side where the rim
    // and the glints also sit.
    painter.FillShaded(
        [](Vector2 p) { return Body(p); },
        [=](Vector2 p) { return Mix(Deeper(blue, 0.3f), Lighter(blue, 0.2f), 0.5f + 0.6f * (p.y - p.x)); });
    // The bevel's lit rim on the upper left.
    painter.Fill([](Vector2 p) { return Sdf::Subtract(Body(p), Body(p - Vector2(0.025f, -0.025f))); },
                 WithAlpha(Lighter(blue, 0.6f), 0.7f));
    // Each weight is a dark disc of 0.19 under a chrome one of 0.16, which leaves a ring of 0.03
    // showing as its edge. The hub below is built the same way.
    for (int i = 0; i < 3; ++i) {
        const Vector2 c = Lobe(i);
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - c, 0.19f); }, Deeper(chrome, 0.35f));
        painter.FillShaded([=](Vector2 p) { return Sdf::Circle(p - c, 0.16f); },
                           [=](Vector2 p) { return BallShade(chrome, p, c, 0.16f); });
        Glint(painter, c + Vector2(-0.06f, 0.06f), 0.035f, 0.8f);
    }
    painter.Fill([](Vector2 p) { return Sdf::Circle(p, 0.17f); }, Deeper(chrome, 0.4f));
    painter.FillShaded([](Vector2 p) { return Sdf::Circle(p, 0.14f); },
                       [=](Vector2 p) {
                           return BallShade(chrome, p, {0, 0}, 0.14f);
                       });
    Glint(painter, {-0.05f, 0.05f}, 0.04f, 0.9f);
}

}  // namespace Game_12
