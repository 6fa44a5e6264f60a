/*
 * Draws the fan's tile from signed distance shapes, negative inside, in coordinates with y up. The
 * shape helpers are shared: the silhouette joins the cage's disc and the stand for the shadow, and
 * the painter fills the same shapes again in colour. Layers go from back to front, so each fill
 * covers those before it.
 */
#include "toys/TFan/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace TFan {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// Cage, blades, spokes and cap are all measured from this point, so moving it moves the whole head
// but not the stand.
constexpr Vector2 kHub{0.0f, 0.25f};
constexpr float kCage = 0.64f;

float CageDisc(Vector2 p) {
    return Sdf::Circle(p - kHub, kCage);
}
float Stand(Vector2 p) {
    return Sdf::Union(Sdf::RoundBox(p - Vector2(0, -0.52f), {0.06f, 0.2f}, 0.04f),
                      Sdf::Ellipse(p - Vector2(0, -0.72f), {0.48f, 0.12f}));
}

// One blade: an ellipse along its own direction from the hub.
float Blade(Vector2 p, float degrees) {
    // Turns the point back by the blade's angle, so one ellipse along +x serves for every blade.
    // It reaches from 0.06 to 0.58 from the hub, inside the cage's 0.64.
    const Vector2 q = Sdf::Rotate(p - kHub, -degrees);
    return Sdf::Ellipse(q - Vector2(0.32f, 0.0f), {0.26f, 0.15f});
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(CageDisc(p), Stand(p));
}

void PaintTile(SdfPainter& painter) {
    const Color cream(0.97f, 0.91f, 0.76f);
    const Color chrome(0.84f, 0.86f, 0.92f);
    painter.Shadow([](Vector2 p) { return TileSilhouette(p); }, {0.03f, -0.05f}, 0.06f,
                   WithAlpha(kShade, 0.35f));
    // Lighter upward and to the right: at x = 0 the mix is 0.3 at y = -0.72 and 0.9 at y = -0.32.
    painter.FillShaded(Stand, [=](Vector2 p) {
        return Mix(Deeper(cream, 0.25f), cream, 0.3f + p.x * 0.2f + 1.5f * (p.y + 0.72f));
    });
    // Behind the cage: a pale sky, then the four blades.
    painter.Fill(CageDisc, Color(0.86f, 0.93f, 0.98f));
    for (int k = 0; k < 4; ++k) {
        // The blades point to 30, 120, 210 and 300 degrees.
        const float a = 30.0f + 90.0f * static_cast<float>(k);
        painter.FillShaded([a](Vector2 p) { return Blade(p, a); },
                           [a](Vector2 p) {
                               // In the blade's own frame, q.y runs across its width: from -0.15
                               // to 0.15 the mix goes from 0.05 to 0.95.
                               const Vector2 q = Sdf::Rotate(p - kHub, -a);
                               return Mix(Color(0.46f, 0.70f, 0.98f), Color(0.72f, 0.87f, 1.0f),
                                          0.5f + q.y * 3.0f);
                           });
    }
    // The cage: rim, rings and spokes.
    painter.Fill([](Vector2 p) { return Sdf::Annular(CageDisc(p), 0.025f); }, chrome);
    for (const float r : {0.22f, 0.44f}) {
        painter.Fill([r](Vector2 p) { return Sdf::Annular(Sdf::Circle(p - kHub, r), 0.008f); },
                     WithAlpha(chrome, 0.9f));
    }
    painter.Fill(
        [](Vector2 p) {
            const Vector2 q = p - kHub;
            // Rounds the point's angle to the nearest of 16 spokes, 22.5 degrees apart, and
            // measures only that one: 50 degrees gives 2.22 steps, so the spoke at 45. Angles near
            // pi and -pi round to the same spoke, so no seam shows on the left.
            const float step = 2.0f * kPi / 16.0f;
            const float a = std::round(std::atan2(q.y, q.x) / step) * step;
            const Vector2 dir(std::cos(a), std::sin(a));
            return Sdf::Segment(q, dir * 0.1f, dir * kCage, 0.007f);
        },
        WithAlpha(chrome, 0.9f));
    // After the spokes, whose inner ends at 0.1 lie on this cap's edge.
    painter.FillShaded([](Vector2 p) { return Sdf::Circle(p - kHub, 0.1f); },
                       [=](Vector2 p) { return BallShade(cream, p, kHub, 0.1f); });
    // The buttons on the base.
    painter.Fill([](Vector2 p) { return Sdf::Ellipse(p - Vector2(-0.2f, -0.71f), {0.07f, 0.045f}); }, kGreen);
    // Green left and red right, as the buttons appear in the scene.
    painter.Fill([](Vector2 p) { return Sdf::Ellipse(p - Vector2(0.2f, -0.71f), {0.07f, 0.045f}); }, kRed);
    Glint(painter, kHub + Vector2(-0.36f, 0.36f), 0.08f, 0.7f);
}

}  // namespace TFan
