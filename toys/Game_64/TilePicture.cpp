/*
 * Draws the tile from a signed distance to a heart, negative inside and positive outside. The
 * silhouette, the painted body and the test that places the domes all use the same Heart(), so
 * they agree on the edge.
 */
#include "toys/Game_64/TilePicture.h"

#include <array>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_64 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// The heart's tip is at the bottom; `scale` of 1 spans y from 0 to about 1.1.
float UnitHeart(Vector2 p) {
    // Folds the left half onto the right, so only one half needs working out.
    p.x = std::fabs(p.x);
    // The lobe is a circle about (0.25, 0.75): the point (0.5, 1) is 0.3536 away, so it lies on
    // the edge.
    if (p.y + p.x > 1.0f) return Sdf::Length(p - Vector2(0.25f, 0.75f)) - 0.35355339f;
    const Vector2 a = p - Vector2(0, 1);
    const float m = 0.5f * std::max(p.x + p.y, 0.0f);
    // The nearest point on the diagonal side, held at the tip for points below it.
    const Vector2 b = p - Vector2(m, m);
    return std::sqrt(std::min(Vector2::Dot(a, a), Vector2::Dot(b, b))) * (p.x - p.y > 0 ? 1.0f : -1.0f);
}

constexpr float kHeartScale = 1.5f;
constexpr float kHeartLip = 0.07f;

float Heart(Vector2 p) {
    // Multiplying back by the scale keeps the result a true distance.
    return Sdf::Round(UnitHeart((p - Vector2(0, -0.82f)) / kHeartScale) * kHeartScale, 0.03f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return LippedSilhouette(Heart, kHeartLip, p);
}

void PaintTile(SdfPainter& painter) {
    LippedBody(painter, Heart, kHeartLip, Color(1.0f, 0.62f, 0.74f), Color(0.96f, 0.38f, 0.58f));
    const std::array<Color, 6> rows = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    const float radius = 0.125f;
    const float step = 0.3f;
    for (int row = 0; row < 6; ++row) {
        const float y = 0.44f - row * step * 0.88f + kHeartLip;
        // Rows alternate between an even and an odd count, each centred, as on a heart board.
        const float shift = (row % 2) ? step * 0.5f : 0.0f;
        for (int k = -3; k <= 3; ++k) {
            const Vector2 centre(k * step + shift, y);
            // A dome is kept only if it fits whole: its centre must be over 0.125 + 0.015 = 0.14
            // inside the heart, measured without the lip's lift.
            if (k * step + shift > 1.0f || Heart(centre - Vector2(0, kHeartLip)) > -(radius + 0.015f))
                continue;
            Dome(painter, centre, radius, rows[row], row == 1 && k == 1);
        }
    }
}

}  // namespace Game_64
