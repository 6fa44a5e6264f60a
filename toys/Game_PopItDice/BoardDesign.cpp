/*
 * Builds the list of board designs, each with an outline, bubble centres and colours. The outline
 * has to come first, because FillHalf lays a lattice over player 1's half and keeps the points
 * that lie deep enough inside that loop. Lengths are in board units and must stay within
 * kBoardHalfSize, which also bounds the lattice.
 */
#include "toys/Game_PopItDice/BoardDesign.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "toys/kit/mesh/Outline2D.h"

namespace Game_PopItDice {

using tb::Color;
using tb::Vector2;

namespace {

// Just over the outer radius of a default DuelBubbleShape, 0.17 + 0.028 = 0.198. At a pitch of
// 0.43 two neighbouring lips are still 0.034 apart.
constexpr float kBubbleReach = 0.2f;

std::vector<Vector2> Hexagon(Vector2 half, float spacing) {
    // Pointed toward each player, so the two halves are mirror images; the corners are rounded.
    const std::vector<Vector2> corners = {
        {0.0f, half.y},  {half.x, half.y * 0.5f},   {half.x, -half.y * 0.5f},
        {0.0f, -half.y}, {-half.x, -half.y * 0.5f}, {-half.x, half.y * 0.5f}};
    std::vector<Vector2> loop;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // Rounded down but at least one: a side of length 1.757 at spacing 0.04 gives 43 steps.
        const int steps = std::max(1, static_cast<int>((b - a).Magnitude() / spacing));
        // Stops short of b, which the next side adds as its own start, so no corner appears twice.
        for (int s = 0; s < steps; ++s) loop.push_back(Vector2::Lerp(a, b, static_cast<float>(s) / steps));
    }
    // Smoothing shifts points near the corners, so the loop is resampled to even spacing
    // afterwards.
    return toykit::Outline2D::Resample(toykit::Outline2D::Smooth(loop, 40), spacing);
}

}  // namespace

std::vector<Vector2> FillHalf(const std::vector<Vector2>& outline, float pitch, bool hex, float reach,
                              float clearance) {
    // 0.866 is half the square root of 3. With odd rows shifted by half a pitch, bubbles in
    // adjacent rows are then also one pitch apart: for 0.43, a shift of 0.215 and a rise of 0.372
    // give 0.43.
    const float rowStep = hex ? pitch * 0.8660254f : pitch;
    std::vector<Vector2> centres;
    int row = 0;
    // The first row is at 0.36 + 0.2 = 0.56, where a bubble's edge just meets the strip. Rows run
    // outward from there, which fixes the order of the list.
    for (float y = kMiddleStrip + reach; y < kBoardHalfSize.y; y += rowStep, ++row) {
        const float shift = hex && row % 2 == 1 ? 0.5f * pitch : 0.0f;
        // Deliberately too many: 1.32 / 0.43 rounds up to 4, plus 1 makes c run from -5 to 5. The
        // outline test below drops the surplus.
        const int columns = static_cast<int>(std::ceil(kBoardHalfSize.x / pitch)) + 1;
        for (int c = -columns; c <= columns; ++c) {
            const Vector2 p(static_cast<float>(c) * pitch + shift, y);
            // Distances are negative inside the outline, so a reach of 0.2 and a clearance of 0.12
            // need -0.32 or less.
            if (toykit::Outline2D::SignedDistance(outline, p) <= -(reach + clearance)) centres.push_back(p);
        }
    }
    return centres;
}

std::vector<BoardDesign> BoardDesigns() {
    std::vector<BoardDesign> designs;
    {
        BoardDesign d;
        d.name = "Candy";
        d.outline = toykit::Outline2D::RoundedRect({1.28f, 2.28f}, 0.5f, 0.04f);
        d.bubbles = FillHalf(d.outline, 0.44f, false, kBubbleReach, 0.12f);
        d.plateNear = Color(1.00f, 0.70f, 0.80f);
        d.plateFar = Color(0.64f, 0.80f, 1.00f);
        d.plateMiddle = Color(1.00f, 0.98f, 0.96f);
        d.bubbleNear = Color(1.00f, 0.40f, 0.62f);
        d.bubbleFar = Color(0.30f, 0.60f, 1.00f);
        d.rim = Color(1.00f, 0.97f, 0.99f);
        designs.push_back(std::move(d));
    }
    {
        BoardDesign d;
        d.name = "Pebble";
        d.outline = toykit::Outline2D::Polar(
            [](float angle) {
                const float a = 1.30f, b = 2.30f;
                const float c = std::cos(angle), s = std::sin(angle);
                // The polar form of an ellipse: the radius is a = 1.30 at angle 0 and b = 2.30 a
                // quarter turn on.
                return a * b / std::sqrt(b * b * c * c + a * a * s * s);
            },
            0.04f);
        d.bubbles = FillHalf(d.outline, 0.43f, true, kBubbleReach, 0.1f);
        d.plateNear = Color(1.00f, 0.80f, 0.58f);
        d.plateFar = Color(0.58f, 0.90f, 0.84f);
        d.plateMiddle = Color(1.00f, 0.99f, 0.95f);
        d.bubbleNear = Color(1.00f, 0.58f, 0.24f);
        d.bubbleFar = Color(0.16f, 0.74f, 0.70f);
        d.rim = Color(1.00f, 0.99f, 0.96f);
        designs.push_back(std::move(d));
    }
    {
        BoardDesign d;
        d.name = "Honeycomb";
        d.outline = Hexagon({1.32f, 2.32f}, 0.04f);
        d.bubbles = FillHalf(d.outline, 0.43f, true, kBubbleReach, 0.1f);
        d.plateNear = Color(1.00f, 0.88f, 0.52f);
        d.plateFar = Color(0.80f, 0.72f, 1.00f);
        d.plateMiddle = Color(1.00f, 0.99f, 0.97f);
        d.bubbleNear = Color(1.00f, 0.72f, 0.12f);
        d.bubbleFar = Color(0.58f, 0.42f, 0.98f);
        d.rim = Color(1.00f, 0.99f, 1.00f);
        designs.push_back(std::move(d));
    }
    return designs;
}

}  // namespace Game_PopItDice
