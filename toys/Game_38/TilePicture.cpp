/*
 * Paints the tile from signed distance shapes: three cards set at fixed poses, each drawn in its
 * own upright coordinates. Local carries a point from the tile into a card, and CardShape, the
 * fills and the shading build on it. The silhouette uses the same CardShape and poses as the
 * painting, so moving a card changes both together.
 */
#include "toys/Game_38/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_38 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

struct Pose {
    Vector2 centre;
    float turn;
};
constexpr Pose kBack{{0.0f, 0.17f}, 0.0f};
constexpr Pose kLeft{{-0.36f, -0.12f}, 12.0f};
constexpr Pose kRight{{0.36f, -0.12f}, -12.0f};
constexpr Vector2 kHalf{0.34f, 0.47f};

// Undoes the pose, first the offset and then the turn, so the shapes below can be written for an
// upright card centred on the origin.
Vector2 Local(Vector2 p, Pose pose) {
    return Sdf::Rotate(p - pose.centre, -pose.turn);
}
float CardShape(Vector2 p, Pose pose) {
    return Sdf::RoundBox(Local(p, pose), kHalf, 0.07f);
}

void PaintBack(SdfPainter& painter, Pose pose) {
    painter.Shadow([=](Vector2 p) { return CardShape(p, pose); }, {0.02f, -0.04f}, 0.05f,
                   WithAlpha(kShade, 0.35f));
    painter.Fill([=](Vector2 p) { return CardShape(p, pose); }, Color(0.98f, 0.96f, 0.9f));
    // Inset by 0.04 on each side, which leaves the cream fill showing as a border.
    painter.FillShaded(
        [=](Vector2 p) { return Sdf::RoundBox(Local(p, pose), kHalf - Vector2(0.04f, 0.04f), 0.04f); },
        [=](Vector2 p) {
            // Adding 4 keeps the sums positive, since fmod keeps its sign and the pattern would
            // break across zero; within the card they stay well under 1 in size. Each term is the
            // distance to the nearest diagonal line: at q.x + q.y = 0.02, 4.02 leaves 0.06, the
            // distance is 0 and the point is light.
            const Vector2 q = Local(p, pose);
            // A lattice of small diamonds.
            const float a = std::fabs(std::fmod(q.x + q.y + 4.0f, 0.12f) - 0.06f);
            const float b = std::fabs(std::fmod(q.x - q.y + 4.0f, 0.12f) - 0.06f);
            const Color blue(0.18f, 0.38f, 0.86f);
            return std::min(a, b) < 0.012f ? Lighter(blue, 0.35f) : blue;
        });
}

void PaintHeart(SdfPainter& painter, Pose pose) {
    painter.Shadow([=](Vector2 p) { return CardShape(p, pose); }, {0.03f, -0.05f}, 0.06f,
                   WithAlpha(kShade, 0.4f));
    painter.FillShaded([=](Vector2 p) { return CardShape(p, pose); },
                       [=](Vector2 p) {
                           // With y from 0.47 at the top to -0.47 at the bottom the mix runs from
                           // 0.03 to 0.97, darkening the paper downwards.
                           return Mix(Color(1.0f, 0.98f, 0.92f), Color(0.95f, 0.9f, 0.8f),
                                      0.5f - Local(p, pose).y);
                       });
    painter.Fill(
        [=](Vector2 p) {
            return Sdf::Annular(Sdf::RoundBox(Local(p, pose), kHalf - Vector2(0.05f, 0.05f), 0.04f), 0.006f);
        },
        Color(0.9f, 0.3f, 0.36f, 0.7f));
    // Dividing the point by 0.4 shrinks the heart; multiplying the result by 0.4 turns it back
    // into a true distance, which edge smoothing needs.
    painter.FillShaded(
        [=](Vector2 p) { return Sdf::Heart((Local(p, pose) + Vector2(0.0f, 0.18f)) / 0.4f) * 0.4f; },
        [=](Vector2 p) {
            return BallShade(kRed, Local(p, pose), {0.0f, 0.02f}, 0.2f);
        });
    // The glint is placed in tile coordinates, so its offset is turned with the card, the opposite
    // of Local.
    Glint(painter, pose.centre + Sdf::Rotate(Vector2(-0.08f, 0.08f), pose.turn), 0.03f, 0.8f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(CardShape(p, kBack), Sdf::Union(CardShape(p, kLeft), CardShape(p, kRight)));
}

void PaintTile(SdfPainter& painter) {
    // Later cards cover earlier ones, so the face-down card goes first.
    PaintBack(painter, kBack);
    PaintHeart(painter, kLeft);
    PaintHeart(painter, kRight);
}

}  // namespace Game_38
