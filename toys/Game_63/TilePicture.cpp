/*
 * Draws the tile from one signed distance function, Sheet, which the silhouette and the body share
 * with the same lip, so the outline and the painted plate agree. PaintTile lays the body first,
 * then the sheen, then the domes, each over what came before.
 */
#include "toys/Game_63/TilePicture.h"

#include <array>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_63 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kSheetLip = 0.07f;

float Sheet(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0, -0.02f), {0.82f, 0.8f}, 0.28f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return LippedSilhouette(Sheet, kSheetLip, p);
}

void PaintTile(SdfPainter& painter) {
    LippedBody(painter, Sheet, kSheetLip, Color(0.93f, 0.89f, 1.0f), Color(0.80f, 0.74f, 0.98f));
    // A faint sheen across the upper left of the sheet.
    painter.Fill(
        [](Vector2 p) {
            // The intersection cuts off whatever part of the ellipse falls outside the sheet
            // raised by the lip.
            return Sdf::Intersect(Sheet(p - Vector2(0, kSheetLip)),
                                  TurnedEllipse(p, {-0.5f, 0.6f}, {0.5f, 0.22f}, -40));
        },
        Color(1, 1, 1, 0.35f));
    const std::array<Color, 3> rows = {kRed, kYellow, kBlue};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Row 0 is the top one: row 0, column 0 lands at (-0.5, 0.515).
            const Vector2 centre((col - 1) * 0.5f, (1 - row) * 0.5f + kSheetLip * 0.5f - 0.02f);
            Dome(painter, centre, 0.19f, rows[row], row == 1 && col == 2);
        }
    }
}

}  // namespace Game_63
