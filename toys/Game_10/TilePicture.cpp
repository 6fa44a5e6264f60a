/*
 * Draws the tile as signed distance shapes. One Badge function gives both the silhouette and the
 * shaded fill, so the tile's outline and its painted edge stay the same.
 */
#include "toys/Game_10/TilePicture.h"

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/Game_10/ToothPicture.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_10 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::Vector2;

constexpr float kBadge = 0.8f;

float Badge(Vector2 p) {
    // Negative inside, zero on the edge: the centre gives -0.8, the point (1, 0) gives 0.2.
    return tb::Sdf::Circle(p, kBadge);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Badge(p);
}

void PaintTile(tb::SdfPainter& painter) {
    // A mint badge, lit from the upper left, with the smiling tooth on it.
    const Color mint(0.52f, 0.9f, 0.8f);
    painter.FillShaded(Badge, [mint](Vector2 p) { return BallShade(mint, p, {0, 0}, kBadge); });
    // The badge is painted first, since later shapes go over it.
    ToothPicture::PaintTooth(painter, {0.0f, 0.04f}, 0.64f, true);
    ToothPicture::PaintTwinkle(painter, {0.46f, 0.44f}, 0.15f, kYellow);
    ToothPicture::PaintTwinkle(painter, {-0.5f, -0.36f}, 0.1f, Color::white());
}

}  // namespace Game_10
