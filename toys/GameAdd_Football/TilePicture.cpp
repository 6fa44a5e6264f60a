/*
 * Draws the toy's tile from signed distance shapes, negative inside and positive outside. Frame,
 * Mouth and Ball give the shapes; TileSilhouette joins them into one outline, which PaintTile uses
 * for the shadow. Painting goes from back to front, since later fills cover earlier ones.
 */
#include "toys/GameAdd_Football/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace GameAdd_Football {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// The goal's frame: two posts and the bar, seen from the front.
const Vector2 kGoalHalf{0.74f, 0.46f};
const Vector2 kGoalCentre{0.0f, 0.05f};
constexpr float kPost = 0.07f;
const Vector2 kBall{0.3f, -0.46f};
constexpr float kBallRadius = 0.3f;

// Three thick segments, left post, bar and right post, leaving the goal open at the bottom.
float Frame(Vector2 p) {
    const Vector2 q = p - kGoalCentre;
    const Vector2 bl(-kGoalHalf.x, -kGoalHalf.y), tl(-kGoalHalf.x, kGoalHalf.y);
    const Vector2 br(kGoalHalf.x, -kGoalHalf.y), tr(kGoalHalf.x, kGoalHalf.y);
    return Sdf::Union(Sdf::Union(Sdf::Segment(q, bl, tl, kPost), Sdf::Segment(q, tl, tr, kPost)),
                      Sdf::Segment(q, br, tr, kPost));
}
float Mouth(Vector2 p) {
    return Sdf::RoundBox(p - kGoalCentre, kGoalHalf, 0.02f);
}
float Ball(Vector2 p) {
    return Sdf::Circle(p - kBall, kBallRadius);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Sdf::Union(Frame(p), Mouth(p)), Ball(p));
}

void PaintTile(SdfPainter& painter) {
    const Color white(0.98f, 0.98f, 0.97f), ink(0.10f, 0.10f, 0.14f), green(0.22f, 0.74f, 0.20f);
    const Color sky(0.32f, 0.62f, 1.0f);
    painter.Shadow(TileSilhouette, {0.04f, -0.06f}, 0.08f, WithAlpha(kShade, 0.3f));
    // Sky and grass behind the net, and the net's cords over them.
    painter.FillShaded(Mouth, [=](Vector2 p) {
        // The horizon is at y = 0.05 - 0.12 = -0.07. The sky's mix weight grows downwards, so it
        // pales towards the horizon.
        if (p.y > kGoalCentre.y - 0.12f) return Mix(sky, Lighter(sky, 0.25f), 0.5f - p.y);
        return Mix(green, Deeper(green, 0.2f), -p.y);
    });
    painter.FillShaded(Mouth, [=](Vector2 p) {
        // Adding 20 keeps fmod's input positive on the left half, where it would otherwise return
        // negative fractions. Cords are 1/9 apart and lie where the fraction is 0.5: x = 0.056 is
        // on a cord, while x = 0 gives gx = 0.5, too far for its upright cords to show.
        const float gx = std::fabs(std::fmod(p.x * 9.0f + 20.0f, 1.0f) - 0.5f);
        const float gy = std::fabs(std::fmod(p.y * 9.0f + 20.0f, 1.0f) - 0.5f);
        const float cord = std::max(0.0f, 1.0f - std::min(gx, gy) * 9.0f);
        return WithAlpha(white, 0.6f * cord);
    });
    painter.FillShaded(Frame, [=](Vector2 p) { return Mix(white, Deeper(white, 0.25f), 0.5f + 0.3f * p.x); });
    // The ball: white with black pentagons, shaded round.
    painter.FillShaded(Ball, [=](Vector2 p) { return BallShade(white, p, kBall, kBallRadius); });
    const Vector2 patches[] = {
        {0.0f, 0.0f}, {0.2f, 0.17f}, {-0.22f, 0.12f}, {-0.14f, -0.22f}, {0.19f, -0.2f}};
    for (int i = 0; i < 5; ++i) {
        const Vector2 c = kBall + patches[i];
        const float r = i == 0 ? 0.11f : 0.08f;
        // Cut to the ball's outline, because the outer patches overhang it: the one at (-0.14,
        // -0.22) reaches about 0.34 from the centre, past the radius of 0.3.
        painter.Fill([=](Vector2 p) { return Sdf::Intersect(Sdf::Circle(p - c, r), Ball(p)); }, ink);
    }
    Glint(painter, kBall + Vector2(-0.14f, 0.15f), 0.07f);
    // Speed lines behind the ball.
    for (int i = 0; i < 3; ++i) {
        // Each line starts 0.05 further right and 0.12 higher than the last, all outside the
        // ball's edge.
        const Vector2 a = kBall + Vector2(0.3f + 0.05f * i, -0.22f + 0.12f * i);
        painter.Fill([=](Vector2 p) { return Sdf::Segment(p, a, a + Vector2(0.14f, -0.08f), 0.022f); },
                     WithAlpha(white, 0.9f));
    }
}

}  // namespace GameAdd_Football
