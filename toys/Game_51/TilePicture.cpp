/*
 * Draws the toy's tile from signed distance shapes: two slanting rails, six bars and a mallet. The
 * silhouette and the painter use the same shape functions, so moving a shape moves its outline,
 * shadow and colour together. Painting runs from back to front, since later fills cover earlier
 * ones.
 */
#include "toys/Game_51/TilePicture.h"

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_51 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// The tile's own count, separate from the real xylophone's eight; bars[] in PaintTile needs a
// colour for each.
constexpr int kBars = 6;

// Bar k stands upright, the longest on the left, their feet on a slanting line.
Vector2 BarCentre(int k) {
    return {-0.6f + 0.24f * static_cast<float>(k), -0.02f + 0.035f * static_cast<float>(k)};
}
// Half sizes: bar 0 reaches from -0.68 to 0.64 and bar 5 from -0.13 to 0.44, so the feet climb
// 0.11 a bar while the tops drop 0.04.
Vector2 BarHalf(int k) {
    return {0.095f, 0.66f - 0.075f * static_cast<float>(k)};
}
float Bar(Vector2 p, int k) {
    return Sdf::RoundBox(p - BarCentre(k), BarHalf(k), 0.06f);
}
float Rail(Vector2 p, float dy) {
    return Sdf::Segment(p, {-0.74f, dy - 0.02f}, {0.74f, dy + 0.16f}, 0.05f);
}
float Rails(Vector2 p) {
    return Sdf::Union(Rail(p, -0.45f), Rail(p, 0.36f));
}
float Mallet(Vector2 p) {
    const float stick = Sdf::Segment(p, {-0.2f, -0.8f}, {0.62f, 0.2f}, 0.035f);
    return Sdf::Union(stick, Sdf::Circle(p - Vector2(0.66f, 0.25f), 0.13f));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    float d = Rails(p);
    for (int k = 0; k < kBars; ++k) d = Sdf::Union(d, Bar(p, k));
    return Sdf::Union(d, Mallet(p));
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow(TileSilhouette, {0.03f, -0.05f}, 0.07f, WithAlpha(kShade, 0.35f));
    const Color wood(0.86f, 0.64f, 0.4f);
    painter.FillShaded(
        Rails, [=](Vector2 p) { return Mix(Deeper(wood, 0.2f), Lighter(wood, 0.2f), 0.5f + p.x * 0.4f); });
    const Color bars[kBars] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    for (int k = 0; k < kBars; ++k) {
        const Color c = bars[k];
        const Vector2 centre = BarCentre(k);
        painter.FillShaded([k](Vector2 p) { return Bar(p, k); },
                           [=](Vector2 p) {
                               // Across the 0.095 half width the factor 4 takes the blend from
                               // 0.12 to 0.88.
                               return Mix(Deeper(c, 0.2f), Lighter(c, 0.35f), 0.5f + (p.x - centre.x) * 4.0f);
                           });
        for (float dy : {-0.45f, 0.36f}) {
            const Vector2 peg(centre.x, dy + 0.07f + 0.12f * (centre.x + 0.74f) / 1.48f);
            painter.Fill([peg](Vector2 p) { return Sdf::Circle(p - peg, 0.035f); }, Color(1, 1, 1, 0.95f));
        }
    }
    painter.FillShaded(Mallet, [](Vector2 p) {
        // The head's left edge is at 0.66 - 0.13 = 0.53, so a split at 0.52 keeps all of it red.
        return p.x > 0.52f ? Color(0.95f, 0.25f, 0.35f) : Color(0.98f, 0.88f, 0.68f);
    });
    Glint(painter, {0.62f, 0.3f}, 0.035f, 0.8f);
}

}  // namespace Game_51
