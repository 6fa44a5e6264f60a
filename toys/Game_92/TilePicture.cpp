/*
 * Draws the tile picture from signed distances in two frames. Body and Comb measure in the
 * clipper's own upright frame, which Upright reaches from a tile point, and multiplying by kSize
 * turns their distances back into tile units. Buzz measures straight on the tile, so its marks
 * stay level while the clipper leans. TileSilhouette joins all three, and PaintTile lays its
 * shadow first and then works from the body up to the details.
 */
#include "toys/Game_92/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_92 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kTurn = -12.0f;
// The clipper is drawn in a frame of its own, this much smaller than the tile.
constexpr float kSize = 1.2f;

// The body in its own upright frame: a rounded shape flaring from the grip to the blade.
float Body(Vector2 q) {
    // Runs from 0 at y = -0.62 to 1 at y = 0.58 and is clamped beyond, so half the width goes from
    // 0.2 to 0.3, with 0.225 midway. As the width changes with the point measured, the result is
    // only close to a true distance.
    const float t = std::clamp((q.y + 0.62f) / 1.2f, 0.0f, 1.0f);
    const float half = 0.2f + 0.1f * t * t;
    return Sdf::RoundBox(q - Vector2(0, -0.05f), {half, 0.6f}, 0.18f);
}

float Comb(Vector2 q) {
    float d = Sdf::RoundBox(q - Vector2(0, 0.6f), {0.34f, 0.07f}, 0.04f);
    for (int i = 0; i < 9; ++i) {
        // Nine teeth from -0.3 to 0.3. Their lower ends reach down to 0.63, inside the base that
        // ends at 0.67, so no gap shows between them.
        const float x = -0.3f + 0.075f * static_cast<float>(i);
        d = Sdf::Union(d, Sdf::RoundBox(q - Vector2(x, 0.71f), {0.018f, 0.08f}, 0.012f));
    }
    return d;
}

// Undoes the clipper's placing on the tile: first the shift down by 0.09, then the turn, then the
// size. Whatever places a point by hand has to go the other way round.
Vector2 Upright(Vector2 p) {
    return Sdf::Rotate(p + Vector2(0.0f, 0.09f), -kTurn) / kSize;
}

// The buzz: three short zigzags each side of the blade.
float Buzz(Vector2 p) {
    float d = 1e9f;
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 3; ++k) {
            // Multiplying x by side mirrors the marks. Each row starts 0.03 further out and 0.15
            // higher than the last, from (0.5, 0.36) to (0.56, 0.66) on the right.
            const Vector2 o(static_cast<float>(side) * (0.5f + 0.03f * static_cast<float>(k)),
                            0.36f + 0.15f * static_cast<float>(k));
            const Vector2 a = o, b = o + Vector2(static_cast<float>(side) * 0.09f, 0.05f),
                          c = o + Vector2(static_cast<float>(side) * 0.16f, -0.02f),
                          e = o + Vector2(static_cast<float>(side) * 0.25f, 0.04f);
            d = Sdf::Union(
                d, Sdf::Union(Sdf::Segment(p, a, b, 0.022f),
                              Sdf::Union(Sdf::Segment(p, b, c, 0.022f), Sdf::Segment(p, c, e, 0.022f))));
        }
    }
    return d;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    const Vector2 q = Upright(p);
    return Sdf::Union(kSize * Sdf::Union(Body(q), Comb(q)), Buzz(p));
}

void PaintTile(SdfPainter& painter) {
    const Color charcoal(0.22f, 0.22f, 0.25f);
    const Color steel(0.86f, 0.88f, 0.92f);
    painter.Shadow([](Vector2 p) { return TileSilhouette(p); }, {0.03f, -0.05f}, 0.06f,
                   WithAlpha(kShade, 0.35f));
    painter.FillShaded([](Vector2 p) { return kSize * Body(Upright(p)); },
                       [=](Vector2 p) {
                           const Vector2 q = Upright(p);
                           // Lit from the upper left, rounding away at the sides.
                           const float side = std::clamp(q.x / 0.3f, -1.0f, 1.0f);
                           // The left edge is lightened by 0.25 and then darkened by 0.25, the
                           // middle is only lightened by 0.125, and the right edge is only
                           // darkened by 0.25.
                           return Deeper(Lighter(charcoal, 0.25f * (1.0f - side) * 0.5f),
                                         0.25f * side * side);
                       });
    // Grip ribs.
    for (int i = 0; i < 5; ++i) {
        // Five ribs, from -0.55 up to -0.27 in the clipper's own frame.
        const float y = -0.55f + 0.07f * static_cast<float>(i);
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::RoundBox(Upright(p) - Vector2(0, y), {0.15f, 0.014f}, 0.014f);
            },
            Color(0.12f, 0.12f, 0.14f));
    }
    painter.FillShaded([](Vector2 p) { return kSize * Comb(Upright(p)); },
                       [=](Vector2 p) { return Mix(steel, Deeper(steel, 0.3f), 0.5f - Upright(p).x); });
    // The groove and the switch, slid up.
    painter.Fill(
        [](Vector2 p) {
            return Sdf::RoundBox(Upright(p) - Vector2(0, 0.18f), {0.07f, 0.22f}, 0.07f);
        },
        Color(0.08f, 0.08f, 0.09f));
    painter.FillShaded(
        [](Vector2 p) {
            return Sdf::RoundBox(Upright(p) - Vector2(0, 0.31f), {0.085f, 0.1f}, 0.04f);
        },
        [=](Vector2 p) {
            return Mix(Color(1, 1, 1), Color(0.62f, 0.64f, 0.70f), 0.5f - 3.0f * Upright(p).x);
        });
    // The power light, lit.
    painter.Fill([](Vector2 p) { return kSize * Sdf::Circle(Upright(p) - Vector2(0, -0.1f), 0.035f); },
                 kGreen);
    painter.Fill([](Vector2 p) { return Buzz(p); }, kOrange);
    // The glint is placed on the tile, so its point gets the clipper's turn and shift here. The
    // numbers are already at tile size and are not multiplied by kSize.
    Glint(painter, Sdf::Rotate(Vector2(-0.17f, 0.3f), kTurn) - Vector2(0.0f, 0.09f), 0.06f, 0.6f);
}

}  // namespace Game_92
