/*
 * Draws the tile's dinosaur from signed distances. One distance function, Dinosaur, feeds both the
 * silhouette and the painted body, so the two share an outline; the domes are then painted over
 * the body and must follow its 0.9 scale and lip offset by hand.
 */
#include "toys/Game_57/TilePicture.h"

#include <array>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_57 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kLip = 0.07f;

// Walking to the right: a round body, a tail to the left, two legs, a neck up to the head.
float Dinosaur(Vector2 p) {
    // Dividing the point by 0.9 shrinks the figure to 90%; the result is multiplied by 0.9 again
    // so that it stays a true length in the caller's units.
    p = p / 0.9f;
    const float body = TurnedEllipse(p, {-0.05f, -0.12f}, {0.62f, 0.40f}, 0.0f);
    const float tail = Sdf::Segment(p, {-0.55f, -0.10f}, {-0.95f, 0.02f}, 0.05f) - 0.05f;
    const float neck = Sdf::Segment(p, {0.40f, 0.05f}, {0.62f, 0.58f}, 0.11f);
    const float head = TurnedEllipse(p, {0.74f, 0.66f}, {0.22f, 0.15f}, -8.0f);
    const float back = Sdf::RoundBox(p - Vector2(-0.30f, -0.58f), {0.12f, 0.20f}, 0.07f);
    const float front = Sdf::RoundBox(p - Vector2(0.22f, -0.58f), {0.12f, 0.20f}, 0.07f);
    float d = SmoothUnion(body, tail, 0.22f);
    d = SmoothUnion(d, neck, 0.14f);
    d = SmoothUnion(d, head, 0.08f);
    d = SmoothUnion(d, back, 0.1f);
    return SmoothUnion(d, front, 0.1f) * 0.9f;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return LippedSilhouette(Dinosaur, kLip, p);
}

void PaintTile(SdfPainter& painter) {
    LippedBody(painter, Dinosaur, kLip, Color(0.74f, 0.95f, 0.80f), Color(0.46f, 0.80f, 0.60f));
    const std::array<Color, 3> rows = {kYellow, kBlue, kPink};
    const float radius = 0.1f;
    // 99 fills up the rows that hold three domes and is skipped below.
    const std::array<std::array<float, 4>, 3> xs = {
        {{-0.36f, -0.09f, 0.18f, 99.0f}, {-0.50f, -0.23f, 0.04f, 0.31f}, {-0.36f, -0.09f, 0.18f, 99.0f}}};
    for (int row = 0; row < 3; ++row) {
        // Row 0 lies at 0.9 * 0.10 + 0.07 = 0.16, row 1 at -0.056 and row 2 at -0.272.
        const float y = 0.9f * (0.10f - 0.24f * static_cast<float>(row)) + kLip;
        for (const float x : xs[static_cast<size_t>(row)]) {
            if (x > 9.0f) continue;
            // The last argument is true for one dome, the middle row's at x = 0.04.
            Dome(painter, {0.9f * x, y}, radius, rows[static_cast<size_t>(row)],
                 row == 1 && x > 0.0f && x < 0.1f);
        }
    }
    Dome(painter, {0.9f * 0.76f, 0.9f * 0.66f + kLip}, 0.065f, kGreen, false);
}

}  // namespace Game_57
