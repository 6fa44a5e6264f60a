/*
 * Paints the tile from signed distance shapes, whose functions give a point's distance to the
 * edge, negative inside. The painter turns each shape into a shadow or a fill, and later calls
 * cover earlier ones, so PaintTile works from the back forward: frame, cloth, pocket, dots, reds,
 * white ball. Frame also serves as the silhouette, which keeps the tile's outline and the painted
 * wood in step.
 */
#include "toys/Game_23/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_23 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Vector2 kTableHalf{0.78f, 0.86f};
constexpr float kRail = 0.14f;
constexpr float kBall = 0.15f;
const Vector2 kWhite{-0.36f, -0.48f};

float Frame(Vector2 p) {
    return Sdf::RoundBox(p, kTableHalf, 0.2f);
}
float Cloth(Vector2 p) {
    // Inset by the rail's width on each side, which leaves half extents of 0.64 by 0.72.
    return Sdf::RoundBox(p, kTableHalf - Vector2(kRail, kRail), 0.08f);
}

// The reds' triangle, its apex toward the white ball.
Vector2 Red(int i) {
    // Row and column of each ball, filling rows of one, two and three. The index is not checked
    // and has to stay within 0 to 5.
    static const int rows[] = {0, 1, 1, 2, 2, 2};
    static const int cols[] = {0, 0, 1, 0, 1, 2};
    // One diameter plus a sliver of 0.01, so neighbours never quite touch: 0.31.
    const float gap = 2.0f * kBall + 0.01f;
    const int r = rows[i], c = cols[i];
    // Each row starts half a gap further left, and rows lie 0.866 of a gap apart, the height of an
    // equilateral triangle, so neighbours are equally spaced. Ball 3, at row 2 and column 0, lands
    // at x = 0.06 - 0.31 = -0.25 and y = -0.02 + 0.537 = 0.517.
    return Vector2(0.06f + (static_cast<float>(c) - 0.5f * static_cast<float>(r)) * gap,
                   -0.02f + static_cast<float>(r) * gap * 0.866f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Frame(p);
}

void PaintTile(SdfPainter& painter) {
    const Color walnut(0.50f, 0.28f, 0.14f), felt(0.12f, 0.58f, 0.30f);
    const Color red(0.88f, 0.10f, 0.14f), cream(0.99f, 0.96f, 0.86f);
    painter.Shadow(Frame, {0.04f, -0.06f}, 0.08f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(Frame, [=](Vector2 p) {
        // The blend weight falls as y rises, so the wood is lighter at the top and deeper at the
        // bottom.
        return Mix(Lighter(walnut, 0.15f), Deeper(walnut, 0.2f), 0.5f - 0.4f * p.y);
    });
    painter.FillShaded(Cloth, [=](Vector2 p) {
        return Mix(Lighter(felt, 0.12f), Deeper(felt, 0.15f), 0.5f - 0.35f * (p.y - p.x) * 0.5f);
    });
    // The pocket in the far corner.
    const Vector2 pocket = kTableHalf - Vector2(kRail, kRail) - Vector2(0.02f, 0.02f);
    // Centred at (0.62, 0.70) with radius 0.16, so it bites into the rail as well as the cloth. It
    // has to come after both fills.
    painter.Fill([=](Vector2 p) { return Sdf::Circle(p - pocket, 0.16f); }, Color(0.05f, 0.04f, 0.04f));
    // The white's path toward the apex, dotted.
    for (int i = 0; i < 4; ++i) {
        // The dots sit at 28, 42, 56 and 70 percent of the way, in the gap between the white ball
        // and the apex red.
        const Vector2 dot = Vector2::Lerp(kWhite, Red(0), 0.28f + 0.14f * static_cast<float>(i));
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - dot, 0.025f); },
                     WithAlpha(Color::white(), 0.8f));
    }
    for (int i = 0; i < 6; ++i) {
        const Vector2 c = Red(i);
        // Shadow and ball are painted together per red, so a later ball's shadow falls on the ones
        // before it.
        painter.Shadow([=](Vector2 p) { return Sdf::Circle(p - c, kBall); }, {0.02f, -0.03f}, 0.03f,
                       WithAlpha(kShade, 0.4f));
        painter.FillShaded([=](Vector2 p) { return Sdf::Circle(p - c, kBall); },
                           [=](Vector2 p) { return BallShade(red, p, c, kBall); });
        Glint(painter, c + Vector2(-0.05f, 0.05f), 0.035f);
    }
    painter.Shadow([](Vector2 p) { return Sdf::Circle(p - kWhite, kBall); }, {0.02f, -0.03f}, 0.03f,
                   WithAlpha(kShade, 0.4f));
    painter.FillShaded([](Vector2 p) { return Sdf::Circle(p - kWhite, kBall); },
                       [=](Vector2 p) { return BallShade(cream, p, kWhite, kBall); });
    Glint(painter, kWhite + Vector2(-0.05f, 0.05f), 0.035f);
}

}  // namespace Game_23
