/*
 * Draws the tile from signed distance functions, negative inside a shape. The same pad, post and
 * star shapes serve both the silhouette and the painting, so moving one changes both. Painting
 * goes from back to front, each layer covering the ones before.
 */
#include "toys/Boxing/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Boxing {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Vector2 kPad{0.0f, 0.18f};
const Vector2 kHit{0.3f, 0.44f};
const Color kLeather(0.86f, 0.12f, 0.12f);
const Color kBlack(0.12f, 0.12f, 0.15f);

float Pad(Vector2 p) {
    return Sdf::Circle(p - kPad, 0.6f);
}
float Post(Vector2 p) {
    // The upright's top at -0.3 lies behind the pad, whose lower edge is at -0.42.
    return Sdf::Union(Sdf::RoundBox(p - Vector2(0.0f, -0.5f), {0.08f, 0.2f}, 0.02f),
                      Sdf::RoundBox(p - Vector2(0.0f, -0.72f), {0.42f, 0.06f}, 0.05f));
}
float Star(Vector2 p) {
    const Vector2 q = p - kHit;
    const float a = std::atan2(q.y, q.x);
    // Eight rays reach 0.23 from the hit point, with valleys at 0.13.
    return Sdf::Length(q) - (0.13f + 0.1f * std::pow(std::fabs(std::cos(a * 4.0f)), 3.0f));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    // The star is included because its upper right ray reaches just past the pad's edge.
    return Sdf::Union(Sdf::Union(Pad(p), Post(p)), Star(p));
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow([](Vector2 p) { return Sdf::Union(Pad(p), Post(p)); }, {0.03f, -0.05f}, 0.05f,
                   WithAlpha(kShade, 0.35f));
    painter.Fill([](Vector2 p) { return Post(p); }, kBlack);
    // The coil under the pad.
    for (int k = 0; k < 4; ++k) {
        // Four thin bars at -0.46, -0.51, -0.56 and -0.61, wider than the post so they read as
        // windings.
        const float y = -0.46f - 0.05f * static_cast<float>(k);
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::RoundBox(p - Vector2(0.0f, y), {0.13f, 0.014f}, 0.01f);
            },
            Color(0.8f, 0.82f, 0.86f));
    }
    painter.FillShaded([](Vector2 p) { return Pad(p); },
                       [](Vector2 p) { return BallShade(kLeather, p, kPad, 0.6f); });
    for (const float r : {0.41f, 0.22f}) {
        // Paints 0.035 to both sides of the radius: 0.41 covers 0.375 to 0.445.
        painter.Fill([=](Vector2 p) { return std::fabs(Sdf::Length(p - kPad) - r) - 0.035f; },
                     Color(0.97f, 0.96f, 0.93f));
    }
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - kPad, 0.08f); }, Color(0.97f, 0.96f, 0.93f));
    Glint(painter, kPad + Vector2(-0.28f, 0.3f), 0.09f, 0.6f);
    // With no offset the shadow becomes an even warm glow round the star.
    painter.Shadow([](Vector2 p) { return Star(p); }, Vector2::zero(), 0.08f, Color(1.0f, 0.9f, 0.5f, 0.9f));
    painter.Fill([](Vector2 p) { return Star(p); }, Color::white());
}

}  // namespace Boxing
