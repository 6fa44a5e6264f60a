#include "toys/FireExti/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace FireExti {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Vector2 kFlame{0.36f, -0.06f};

// A teardrop: round below, drawn up to a flickering point.
float Flame(Vector2 p) {
    const Vector2 q = p - kFlame;
    const float body = Sdf::Circle(q, 0.44f);
    const float tip = Sdf::Triangle(q, {-0.38f, 0.18f}, {0.38f, 0.18f}, {0.06f, 0.84f});
    return SmoothUnion(body, tip, 0.12f);
}
float Inner(Vector2 p) {
    const Vector2 q = p - kFlame - Vector2(0.0f, -0.1f);
    return SmoothUnion(Sdf::Circle(q, 0.2f), Sdf::Triangle(q, {-0.17f, 0.1f}, {0.17f, 0.1f}, {0.03f, 0.5f}),
                       0.08f);
}
// The horn, its narrow end at the lower left, flaring toward the flame.
float Horn(Vector2 p) {
    return Sdf::Round(Sdf::Triangle(p, {-0.76f, -0.6f}, {-0.02f, -0.22f}, {-0.44f, 0.2f}), 0.07f);
}
float Hose(Vector2 p) {
    return Sdf::Segment(p, {-0.7f, -0.5f}, {-0.8f, -0.76f}, 0.07f);
}
float Mist(Vector2 p) {
    float d = 1e9f;
    for (int k = 0; k < 5; ++k) {
        const float t = static_cast<float>(k) / 4.0f;
        const Vector2 c = Vector2(-0.2f, -0.02f) + (kFlame - Vector2(-0.2f, -0.02f)) * t * 0.7f;
        d = std::min(d, Sdf::Circle(p - c - Vector2(0.0f, 0.04f * std::sin(t * 7.0f)), 0.1f + 0.12f * t));
    }
    return d;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return std::min(std::min(Flame(p), Horn(p)), std::min(Hose(p), Mist(p)));
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow([](Vector2 p) { return Flame(p); }, Vector2::zero(), 0.12f, Color(1.0f, 0.5f, 0.1f, 0.6f));
    painter.FillShaded([](Vector2 p) { return Flame(p); },
                       [](Vector2 p) {
                           const float t = std::clamp((p.y - kFlame.y + 0.38f) / 1.2f, 0.0f, 1.0f);
                           return Mix(Color(1.0f, 0.42f, 0.08f), Color(0.92f, 0.14f, 0.06f), t);
                       });
    painter.Fill([](Vector2 p) { return Inner(p); }, Color(1.0f, 0.86f, 0.3f));
    painter.Fill([](Vector2 p) { return Hose(p); }, Color(0.12f, 0.12f, 0.14f));
    painter.Shadow([](Vector2 p) { return Horn(p); }, {0.03f, -0.04f}, 0.04f, WithAlpha(kShade, 0.35f));
    painter.FillShaded([](Vector2 p) { return Horn(p); },
                       [](Vector2 p) {
                           return BallShade(kRed, p, {-0.4f, -0.2f}, 0.5f);
                       });
    painter.Fill([](Vector2 p) { return Mist(p); }, Color(0.96f, 0.98f, 1.0f, 0.9f));
}

}  // namespace FireExti
