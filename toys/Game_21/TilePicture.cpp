/*
 * Paints the catalogue tile from signed distance shapes: a tilted sheet, a four by four grid of
 * bubbles, and a bomb on top. Each fill covers the ones before it, so the order of calls is the
 * stacking order. TileSilhouette and PaintTile both start from Sheet and kLip, which keeps the
 * outline and the painted body in agreement.
 */
#include "toys/Game_21/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_21 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kLip = 0.07f;

// Turning the point by -8 degrees tilts the box by +8, the angle PaintTile turns the bubble
// centres by; change both together.
float Sheet(Vector2 p) {
    return Sdf::RoundBox(Sdf::Rotate(p, -8.0f), {0.8f, 0.74f}, 0.14f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return LippedSilhouette(Sheet, kLip, p);
}

void PaintTile(SdfPainter& painter) {
    LippedBody(painter, Sheet, kLip, Color(0.80f, 0.92f, 1.0f), Color(0.52f, 0.72f, 0.96f));
    const float radius = 0.15f, step = 0.37f;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Columns sit at -0.555, -0.185, 0.185 and 0.555 before the tilt. The lift by kLip is
            // added after it, so it stays straight up.
            const Vector2 centre = Sdf::Rotate(Vector2(-0.555f + step * static_cast<float>(c),
                                                       0.5f - step * static_cast<float>(r)),
                                               8.0f) +
                                   Vector2(0, kLip);
            const bool popped = (r == 1 && c == 2) || (r == 2 && c == 0) || (r == 3 && c == 3);
            if (popped) {
                // A popped bubble: a crumpled, paler patch.
                painter.Fill([=](Vector2 p) { return Sdf::Circle(p - centre, radius * 0.9f); },
                             Color(0.66f, 0.80f, 0.98f));
                painter.Fill(
                    [=](Vector2 p) {
                        return Sdf::Segment(p, centre + Vector2(-0.07f, 0.05f),
                                            centre + Vector2(0.08f, -0.04f), 0.012f);
                    },
                    Color(1, 1, 1, 0.8f));
                continue;
            }
            // Clear domes: a thin darker edge and a bright glint.
            painter.Fill([=](Vector2 p) { return Sdf::Circle(p - centre, radius); },
                         Color(0.46f, 0.66f, 0.94f));
            // Smaller by 0.02 than the disc just painted, which leaves that much of the darker
            // colour showing as the edge.
            painter.FillShaded(
                [=](Vector2 p) { return Sdf::Circle(p - centre, radius - 0.02f); },
                [=](Vector2 p) { return BallShade(Color(0.72f, 0.87f, 1.0f), p, centre, radius); });
            Glint(painter, centre + Vector2(-0.05f, 0.05f), radius * 0.45f);
        }
    }
    // A bomb sitting on the wrap, its fuse lit.
    const Vector2 bomb(0.42f, -0.42f);
    painter.Shadow([=](Vector2 p) { return Sdf::Circle(p - bomb - Vector2(0.03f, -0.05f), 0.2f); }, {}, 0.05f,
                   Color(0, 0, 0, 0.35f));
    painter.FillShaded([=](Vector2 p) { return Sdf::Circle(p - bomb, 0.2f); },
                       [=](Vector2 p) { return BallShade(Color(0.25f, 0.25f, 0.36f), p, bomb, 0.2f); });
    // The fuse starts about 0.19 from the bomb's centre, just inside its 0.2 radius, so no gap
    // shows between them; the star sits just past the other end.
    painter.Fill(
        [=](Vector2 p) {
            return Sdf::Segment(p, bomb + Vector2(0.1f, 0.16f), bomb + Vector2(0.2f, 0.3f), 0.025f);
        },
        Color(0.85f, 0.7f, 0.45f));
    painter.Fill([=](Vector2 p) { return Sdf::Star5(p - bomb - Vector2(0.22f, 0.34f), 0.09f, 0.45f); },
                 kOrange);
    Glint(painter, bomb + Vector2(-0.07f, 0.07f), 0.07f);
}

}  // namespace Game_21
