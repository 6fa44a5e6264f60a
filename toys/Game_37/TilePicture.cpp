/*
 * Paints the tile from back to front: a shadowed round with a vertical gradient, then the halo,
 * the glowing disc and a glint. The silhouette and the painter share Round, so the outline and the
 * picture cannot drift apart.
 */
#include "toys/Game_37/TilePicture.h"

#include <algorithm>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_37 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

float Round(Vector2 p) {
    return Sdf::Circle(p, 0.82f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Round(p);
}

void PaintTile(SdfPainter& painter) {
    const Color teal(0.30f, 0.72f, 0.78f), lavender(0.70f, 0.60f, 0.92f);
    painter.Shadow(Round, {0.02f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    // Teal at the top, lavender at the bottom: the mix is 0.5 at the centre, reaches 1 at y = 0.83
    // and is about 0.01 at the lower edge, y = -0.82.
    painter.FillShaded(
        Round, [=](Vector2 p) { return Mix(lavender, teal, std::clamp(0.5f + 0.6f * p.y, 0.0f, 1.0f)); });
    // The halo, the glow and the disc.
    auto halo = [](Vector2 p) { return Sdf::Annular(Sdf::Circle(p, 0.6f), 0.018f); };
    painter.Shadow(halo, {}, 0.05f, Color(1, 1, 1, 0.5f));
    painter.Fill(halo, Color(1, 1, 1, 0.9f));
    auto disc = [](Vector2 p) { return Sdf::Circle(p, 0.44f); };
    painter.Shadow(disc, {}, 0.12f, Color(1, 1, 1, 0.5f));
    painter.FillShaded(disc, [](Vector2 p) {
        // Squared below, so the tint gathers near the rim: halfway out it is only a quarter in.
        const float r = std::min(Sdf::Length(p) / 0.44f, 1.0f);
        return Mix(Color(1, 1, 1), Color(0.72f, 0.94f, 0.95f), r * r);
    });
    Glint(painter, {-0.16f, 0.17f}, 0.07f, 0.7f);
}

}  // namespace Game_37
