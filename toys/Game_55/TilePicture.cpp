/*
 * Paints the toy's tile from signed distances, which are negative inside a shape. Frame, Pane and
 * Cracks each give the distance from a point to one part; TileSilhouette lips the frame for the
 * outline, and PaintTile lays the parts down from back to front, so a later fill covers an earlier
 * one. What lies behind or on the glass is intersected with Pane, so none of it spills onto the
 * frame.
 */
#include "toys/Game_55/TilePicture.h"

#include <array>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_55 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kLip = 0.06f;

float Frame(Vector2 p) {
    return Sdf::RoundBox(p, {0.72f, 0.86f}, 0.12f);
}

// Raised by kLip, so the opening is centred at y = 0.06 and not on the frame's own centre.
float Pane(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0, kLip), {0.56f, 0.70f}, 0.04f);
}

// Cracks from the point of impact: rays with a kink or two, and a ring of short links between them.
float Cracks(Vector2 p) {
    const Vector2 o(0.08f, -0.05f);
    // Offsets from o. The rays run anticlockwise, which the ring below needs to link neighbours.
    const std::array<std::array<Vector2, 3>, 6> rays = {{
        {{{0.30f, 0.22f}, {0.42f, 0.50f}, {0.60f, 0.64f}}},
        {{{-0.20f, 0.30f}, {-0.30f, 0.55f}, {-0.52f, 0.72f}}},
        {{{-0.28f, -0.05f}, {-0.50f, 0.02f}, {-0.60f, -0.10f}}},
        {{{-0.15f, -0.32f}, {-0.30f, -0.50f}, {-0.42f, -0.66f}}},
        {{{0.22f, -0.30f}, {0.34f, -0.52f}, {0.30f, -0.72f}}},
        {{{0.34f, -0.02f}, {0.52f, 0.06f}, {0.62f, -0.08f}}},
    }};
    float d = Sdf::Circle(p - o, 0.035f);
    for (const auto& ray : rays) {
        Vector2 from = o;
        for (const Vector2& to : ray) {
            d = Sdf::Union(d, Sdf::Segment(p, from, o + to, 0.012f));
            from = o + to;
        }
    }
    for (size_t i = 0; i < rays.size(); ++i) {
        const Vector2 a = o + rays[i][0], b = o + rays[(i + 1) % rays.size()][0];
        // Each link ends at the midpoint between two neighbours' first kinks, pulled a tenth of
        // the way towards o; the modulo pairs the last ray with the first.
        d = Sdf::Union(d, Sdf::Segment(p, a, (a + b) * 0.5f + (o - (a + b) * 0.5f) * 0.1f, 0.008f));
    }
    return d;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return LippedSilhouette(Frame, kLip, p);
}

void PaintTile(SdfPainter& painter) {
    // A painted wooden frame.
    LippedBody(painter, Frame, kLip, Color(0.98f, 0.72f, 0.45f), Color(0.86f, 0.52f, 0.30f));
    painter.FillShaded(Pane, [](Vector2 p) {
        return Mix(Color(0.98f, 0.84f, 0.76f), Color(0.52f, 0.72f, 0.96f), Smooth(-0.6f, 0.7f, p.y));
    });
    // The evening sun and the hills behind the glass.
    painter.Fill(
        [](Vector2 p) { return Sdf::Intersect(Pane(p), Sdf::Circle(p - Vector2(0.26f, 0.05f), 0.17f)); },
        Color(1.0f, 0.86f, 0.42f));
    // Inside where y is below -0.28 + 0.08 sin(5x + 1), so the hilltops roll between -0.36 and
    // -0.20.
    painter.Fill(
        [](Vector2 p) { return Sdf::Intersect(Pane(p), p.y + 0.28f - 0.08f * std::sin(p.x * 5.0f + 1.0f)); },
        Color(0.34f, 0.66f, 0.52f));
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Intersect(Pane(p), TurnedEllipse(p, {-0.3f, 0.42f}, {0.5f, 0.07f}, -40));
        },
        Color(1, 1, 1, 0.4f));
    painter.Shadow([](Vector2 p) { return Sdf::Intersect(Pane(p), Cracks(p)); }, {0.012f, -0.012f}, 0.02f,
                   WithAlpha(kShade, 0.45f));
    painter.Fill([](Vector2 p) { return Sdf::Intersect(Pane(p), Cracks(p)); }, Color(1, 1, 1, 0.95f));
}

}  // namespace Game_55
