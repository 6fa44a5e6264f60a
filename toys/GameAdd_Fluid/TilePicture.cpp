#include "toys/GameAdd_Fluid/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace GameAdd_Fluid {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// A round-bottomed drop whose point is at the top.
float Drop(Vector2 p) {
    p = p - Vector2(0, -0.22f);
    p.x = std::fabs(p.x);
    const float r1 = 0.62f, r2 = 0.05f, h = 1.04f;
    const float b = (r1 - r2) / h;
    const float a = std::sqrt(1.0f - b * b);
    const float k = Vector2::Dot(p, Vector2(-b, a));
    if (k < 0.0f) return Sdf::Length(p) - r1;
    if (k > a * h) return Sdf::Length(p - Vector2(0, h)) - r2;
    return Vector2::Dot(p, Vector2(a, b)) - r1;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Drop(p);
}

void PaintTile(SdfPainter& painter) {
    const Color magenta(0.98f, 0.28f, 0.68f);
    const Color cyan(0.18f, 0.78f, 1.0f);
    const Vector2 eye(0.02f, -0.18f);
    painter.FillShaded(Drop, [=](Vector2 p) {
        // Two arms winding into the middle; their soft border is where the paints mix.
        const Vector2 q = p - eye;
        const float r = Sdf::Length(q);
        const float arms = std::sin(2.0f * std::atan2(q.y, q.x) + 9.0f * r);
        Color c = Mix(magenta, cyan, Smooth(-0.35f, 0.35f, arms));
        c = Mix(c, Color(1.0f, 0.96f, 1.0f), 0.55f * Smooth(0.16f, 0.0f, r));
        const float rim = Smooth(-0.22f, 0.0f, Drop(p));
        const float light = std::clamp(0.35f - 0.6f * Sdf::Length(p - Vector2(-0.25f, 0.1f)), 0.0f, 0.3f);
        return Deeper(Lighter(c, light), rim * 0.35f);
    });
    // The glossy streak down the drop's upper left, and a dot beside it.
    painter.Fill(
        [](Vector2 p) { return Sdf::Arc(Sdf::Rotate(p - Vector2(0.02f, -0.22f), 52), 26, 0.45f, 0.055f); },
        WithAlpha(kGloss, 0.8f));
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - Vector2(-0.15f, 0.4f), 0.05f); },
                 WithAlpha(kGloss, 0.8f));
}

}  // namespace GameAdd_Fluid
