/*
 * Draws the bowling tile from signed distances, negative inside a shape. Pins are measured in an
 * upright frame of their own and the result is scaled back to the tile. The silhouette and the
 * painting share these shapes, so the shadow follows a change in them.
 */
#include "toys/GameAdd_Bowling/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace GameAdd_Bowling {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

struct Pin {
    Vector2 base;
    float size;
    float lean;  // degrees, clockwise
};
const Pin kPins[] = {{{0.16f, -0.80f}, 1.36f, 0.0f}, {{0.50f, -0.74f}, 1.16f, -18.0f}};
const Vector2 kBall{-0.46f, -0.38f};
constexpr float kBallRadius = 0.44f;

// A point in a pin's own frame: base at the origin, one unit tall.
Vector2 PinLocal(Vector2 p, const Pin& pin) {
    // Turning by the lean undoes it, so a leaning pin is measured upright. Dividing by the size
    // shrinks distances too, which is why PinAt multiplies its result by the size again.
    return Sdf::Rotate(p - pin.base, pin.lean) / pin.size;
}

float PinShape(Vector2 q) {
    // The ellipse reaches down to 0.36 - 0.38 = -0.02; the cut with -q.y removes what lies below 0
    // and gives the pin a flat foot.
    const float body = Sdf::Intersect(Sdf::Ellipse(q - Vector2(0.0f, 0.36f), {0.19f, 0.38f}), -q.y);
    const float neck = Sdf::Segment(q, {0.0f, 0.62f}, {0.0f, 0.86f}, 0.065f);
    const float head = Sdf::Circle(q - Vector2(0.0f, 0.9f), 0.1f);
    return SmoothUnion(SmoothUnion(body, neck, 0.1f), head, 0.06f);
}

float PinAt(Vector2 p, const Pin& pin) {
    return PinShape(PinLocal(p, pin)) * pin.size;
}

float Ball(Vector2 p) {
    return Sdf::Circle(p - kBall, kBallRadius);
}

void PaintPin(SdfPainter& painter, const Pin& pin) {
    const Color white(0.98f, 0.97f, 0.95f), red(0.90f, 0.16f, 0.20f);
    auto shape = [pin](Vector2 p) { return PinAt(p, pin); };
    painter.FillShaded(shape, [pin, white, red](Vector2 p) {
        const Vector2 q = PinLocal(p, pin);
        // Rounded across its width: brighter on the left, shaded toward the right.
        const float across = q.x / 0.19f;
        Color c = Mix(Lighter(white, 0.1f), Deeper(white, 0.35f), 0.5f + 0.5f * across);
        const bool stripe = (q.y > 0.64f && q.y < 0.69f) || (q.y > 0.72f && q.y < 0.77f);
        if (stripe) c = Mix(Lighter(red, 0.1f), Deeper(red, 0.3f), 0.5f + 0.5f * across);
        return c;
    });
    // The highlight is placed in the pin's frame, so it goes the opposite way to PinLocal: scale,
    // turn by -lean, then add the base.
    Glint(painter, pin.base + Sdf::Rotate(Vector2(-0.07f, 0.4f) * pin.size, -pin.lean), 0.05f, 0.7f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Sdf::Union(PinAt(p, kPins[0]), PinAt(p, kPins[1])), Ball(p));
}

void PaintTile(SdfPainter& painter) {
    const Color blue(0.12f, 0.24f, 0.70f), swirl(0.36f, 0.58f, 1.0f);
    painter.Shadow(TileSilhouette, {0.04f, -0.06f}, 0.08f, WithAlpha(kShade, 0.35f));
    // Back to front: the upright pin covers part of the leaning one, and the ball overlaps the
    // upright pin.
    PaintPin(painter, kPins[1]);
    PaintPin(painter, kPins[0]);
    painter.FillShaded(Ball, [=](Vector2 p) {
        const Vector2 d = p - kBall;
        // Marbled: bands of a lighter blue wandering across the ball.
        const float vein = std::sin(d.x * 9.0f + d.y * 5.0f + 2.2f * std::sin(d.y * 7.0f));
        const Color base = Mix(blue, swirl, Smooth(0.6f, 0.95f, vein) * 0.6f);
        return BallShade(base, p, kBall, kBallRadius);
    });
    // Finger holes.
    const Vector2 holes[] = {{-0.55f, -0.22f}, {-0.41f, -0.19f}, {-0.50f, -0.40f}};
    for (Vector2 h : holes) {
        painter.Fill([h](Vector2 p) { return Sdf::Circle(p - h, 0.055f); }, Color(0.02f, 0.03f, 0.10f));
    }
    Glint(painter, kBall + Vector2(-0.2f, 0.2f), 0.1f);
}

}  // namespace GameAdd_Bowling
