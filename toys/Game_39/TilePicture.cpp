/*
 * Draws the toy's tile picture from signed distance functions: four dominoes at different leans on
 * a strip of table, with a marble at the right. The kTiles table feeds both TileSilhouette, which
 * joins the domino shapes into one outline for the shadow, and PaintTile, which paints shadow,
 * table edge, dominoes and marble in that order. Both reach a domino through Local, so its body,
 * shading, dividing line and pips lean together.
 */
#include "toys/Game_39/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/Game_39/DominoArt.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_39 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

struct Tile {
    Vector2 base;  // the corner it pivots on
    float lean;    // degrees, clockwise
    int top, bottom;
};
// From the left: fallen, falling, about to fall, standing.
constexpr float kFloor = -0.46f;
const Tile kTiles[] = {{{-0.86f, kFloor}, -62.0f, 3, 5},
                       {{-0.43f, kFloor}, -38.0f, 6, 2},
                       {{0.0f, kFloor}, -14.0f, 1, 4},
                       {{0.4f, kFloor}, 0.0f, 5, 3}};
const Vector2 kHalf{0.2f, 0.5f};

// Turns a picture point into the tile's own upright frame, with the tile's centre at the origin.
// The pivot itself comes out at (-0.2, -0.5), the lower left corner.
Vector2 Local(Vector2 p, const Tile& t) {
    return Sdf::Rotate(p - t.base, t.lean) - Vector2(kHalf.x, kHalf.y);
}
float TileShape(Vector2 p, const Tile& t) {
    return Sdf::RoundBox(Local(p, t), kHalf, 0.05f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    // Starts farther away than any tile, so the first union simply yields that tile's distance.
    float d = 1e9f;
    for (const Tile& t : kTiles) d = Sdf::Union(d, TileShape(p, t));
    return d;
}

void PaintTile(SdfPainter& painter) {
    const Color ivory(0.99f, 0.95f, 0.84f), pip(0.10f, 0.08f, 0.10f), wood(0.86f, 0.52f, 0.26f);
    painter.Shadow(TileSilhouette, {0.04f, -0.06f}, 0.08f, WithAlpha(kShade, 0.35f));
    // The table's edge under the row.
    const Vector2 edge(0.0f, kFloor - 0.08f);
    painter.FillShaded(
        [edge](Vector2 p) {
            return Sdf::RoundBox(p - edge, {0.84f, 0.08f}, 0.05f);
        },
        [=](Vector2 p) {
            // The weight runs from 0.1 at the strip's top to 0.9 at its bottom, 0.08 either side
            // of the middle.
            return Mix(Lighter(wood, 0.2f), Deeper(wood, 0.2f), -(p.y - edge.y) * 5.0f + 0.5f);
        });
    for (const Tile& t : kTiles) {
        painter.FillShaded([t](Vector2 p) { return TileShape(p, t); },
                           [=](Vector2 p) {
                               const Vector2 q = Local(p, t);
                               return Mix(Lighter(ivory, 0.1f), Deeper(ivory, 0.25f), 0.5f + 0.9f * q.x);
                           });
        painter.Fill(
            [t](Vector2 p) {
                return Sdf::RoundBox(Local(p, t), {kHalf.x - 0.05f, 0.012f}, 0.01f);
            },
            pip);
        for (int half = 0; half < 2; ++half) {
            const int n = half == 0 ? t.top : t.bottom;
            // Half of a tile is 0.5 high, so its pips centre 0.25 above or below the dividing
            // line.
            const float cy = half == 0 ? 0.25f : -0.25f;
            for (Vector2 s : PipSpots(n, 0.105f)) {
                const Vector2 c(s.x, cy + s.y);
                painter.Fill([t, c](Vector2 p) { return Sdf::Circle(Local(p, t) - c, 0.04f); }, pip);
            }
        }
    }
    // A blue marble rolling in from the right.
    const Vector2 marble(0.74f, kFloor + 0.1f);
    painter.FillShaded([=](Vector2 p) { return Sdf::Circle(p - marble, 0.1f); },
                       [=](Vector2 p) { return BallShade(kBlue, p, marble, 0.1f); });
    Glint(painter, marble + Vector2(-0.04f, 0.04f), 0.03f);
}

}  // namespace Game_39
