/*
 * Paints the tile as three tilted cards built from signed distance shapes. Each card is a centre
 * and a turn; Local brings a tile point into that card's own frame, where its outline, border and
 * symbol are laid out upright. The silhouette joins the same CardShape outlines that the painting
 * fills, so moving a card moves both.
 */
#include "toys/GameAdd_Memory/TilePicture.h"

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace GameAdd_Memory {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

struct Fanned {
    Vector2 centre;
    float turn;  // degrees, clockwise
};
constexpr Fanned kLeft{{-0.36f, -0.02f}, 16.0f};
constexpr Fanned kMiddle{{0.0f, 0.08f}, 0.0f};
constexpr Fanned kRight{{0.36f, -0.02f}, -16.0f};
constexpr Vector2 kHalf{0.34f, 0.46f};

// The centre is taken off before the turn, so the card's middle is the origin and the card tilts
// about it.
Vector2 Local(Vector2 p, const Fanned& card) {
    return Sdf::Rotate(p - card.centre, card.turn);
}
float CardShape(Vector2 p, const Fanned& card) {
    return Sdf::RoundBox(Local(p, card), kHalf, 0.07f);
}

void PaintFace(SdfPainter& painter, const Fanned& card, Color ink, bool heart) {
    const Color cream(1.0f, 0.97f, 0.92f);
    auto shape = [card](Vector2 p) { return CardShape(p, card); };
    painter.Shadow(shape, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    // The blend runs along the card's own height: y from -0.46 to 0.46 gives 0.04 to 0.96, deeper
    // at the foot.
    painter.FillShaded(shape,
                       [=](Vector2 p) { return Mix(Deeper(cream, 0.12f), cream, 0.5f + Local(p, card).y); });
    painter.Fill(
        [card](Vector2 p) {
            return Sdf::Annular(Sdf::RoundBox(Local(p, card), kHalf - Vector2(0.06f, 0.06f), 0.05f), 0.012f);
        },
        Lighter(ink, 0.5f));
    auto symbol = [card, heart](Vector2 p) {
        const Vector2 q = Local(p, card);
        // Dividing the point by 0.36 shrinks the heart to that size, and multiplying the result
        // brings the distance back to tile units. The added 0.05 sets the heart 0.018 lower on the
        // card.
        return heart ? Sdf::Heart(q / 0.36f + Vector2(0.0f, 0.05f)) * 0.36f
                     : Sdf::Round(Sdf::Star5(q, 0.2f, 0.48f), 0.02f);
    };
    painter.FillShaded(symbol, [=](Vector2 p) {
        return Mix(Deeper(ink, 0.2f), Lighter(ink, 0.2f), 0.5f + 2.0f * Local(p, card).y);
    });
    // Turning the offset by the opposite angle undoes Local, so the glint keeps its place on the
    // symbol however the card tilts.
    Glint(painter, card.centre + Sdf::Rotate(Vector2(-0.07f, 0.07f), -card.turn), 0.045f, 0.8f);
}

void PaintBack(SdfPainter& painter, const Fanned& card) {
    const Color navy(0.10f, 0.14f, 0.36f), gold(0.98f, 0.78f, 0.30f);
    auto shape = [card](Vector2 p) { return CardShape(p, card); };
    painter.Shadow(shape, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.4f));
    painter.FillShaded(shape, [=](Vector2 p) {
        return Mix(Deeper(navy, 0.2f), Lighter(navy, 0.12f), 0.5f + Local(p, card).y);
    });
    painter.Fill(
        [card](Vector2 p) {
            return Sdf::Annular(Sdf::RoundBox(Local(p, card), kHalf - Vector2(0.05f, 0.05f), 0.05f), 0.018f);
        },
        gold);
    painter.Fill([card](Vector2 p) { return Sdf::Annular(Sdf::Circle(Local(p, card), 0.15f), 0.018f); },
                 gold);
    painter.Fill([card](Vector2 p) { return Sdf::Round(Sdf::Star5(Local(p, card), 0.1f, 0.48f), 0.01f); },
                 gold);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Sdf::Union(CardShape(p, kLeft), CardShape(p, kRight)), CardShape(p, kMiddle));
}

void PaintTile(SdfPainter& painter) {
    // Later cards cover earlier ones. The middle back reaches 0.34 to either side and overlaps the
    // inner edges of both faces, so it has to be painted last.
    PaintFace(painter, kLeft, kRed, true);
    PaintFace(painter, kRight, kOrange, false);
    PaintBack(painter, kMiddle);
}

}  // namespace GameAdd_Memory
