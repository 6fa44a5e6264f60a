/*
 * Draws a cartoon tooth and a four-pointed twinkle from signed distance fields, which are negative
 * inside a shape and positive outside. Shape gives the tooth's outline in its own units.
 * PaintTooth scales that outline to the picture and lays down shadow, enamel, face and glint in
 * that order, since later fills cover earlier ones. The face is placed in the same local units, so
 * it moves and grows with the tooth.
 */
#include "toys/Game_10/ToothPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_10::ToothPicture {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::Vector2;
namespace Sdf = tb::Sdf;

}  // namespace

float Shape(Vector2 p) {
    // Two lobes of the crown and a dip between them, over two roots.
    float crown = SmoothUnion(Sdf::Circle(p - Vector2(-0.3f, 0.3f), 0.42f),
                              Sdf::Circle(p - Vector2(0.3f, 0.3f), 0.42f), 0.12f);
    crown = SmoothUnion(crown, Sdf::RoundBox(p - Vector2(0.0f, 0.05f), {0.6f, 0.3f}, 0.15f), 0.1f);
    // A plain min joins the two roots; the blend of 0.14 below is what rounds them into the crown.
    const float roots = std::min(TurnedEllipse(p, {-0.3f, -0.42f}, {0.21f, 0.5f}, -10.0f),
                                 TurnedEllipse(p, {0.3f, -0.42f}, {0.21f, 0.5f}, 10.0f));
    const float body = SmoothUnion(crown, roots, 0.14f);
    // The max with a negated distance cuts that circle out of the body.
    return std::max(body, -Sdf::Circle(p - Vector2(0.0f, 0.86f), 0.17f));
}

void PaintTooth(tb::SdfPainter& painter, Vector2 centre, float size, bool happy) {
    auto local = [centre, size](Vector2 p) { return (p - centre) / size; };
    // The distance is scaled back up so that it is in the painter's units. At size 100, a point 5
    // units outside the edge is 0.05 away in local units, and has to be reported as 5 for edges
    // and shadow to keep their width.
    auto tooth = [local, size](Vector2 p) { return Shape(local(p)) * size; };
    painter.Shadow(tooth, {0.03f * size, -0.06f * size}, 0.08f * size, WithAlpha(kShade, 0.35f));
    const Color white(1.0f, 0.99f, 0.96f);
    painter.FillShaded(tooth, [=](Vector2 p) {
        const Vector2 q = local(p);
        // The shade runs along a slanted axis, lit from the upper left: the point (-0.5, 0.5)
        // gives 0.7, past the 0.4 end, so it is fully white, while (0.4, -0.6) gives -0.76 and
        // stays near the blue-grey.
        return Mix(Color(0.8f, 0.84f, 0.94f), white, Smooth(-1.0f, 0.4f, q.y - 0.4f * q.x));
    });
    const Color ink(0.24f, 0.18f, 0.34f);
    if (happy) {
        for (float side : {-1.0f, 1.0f}) {
            painter.Fill(
                [=](Vector2 p) {
                    return Sdf::Ellipse(local(p) - Vector2(side * 0.22f, 0.2f), {0.075f, 0.11f}) * size;
                },
                ink);
            painter.Fill(
                [=](Vector2 p) {
                    // The shift of -0.025 is not multiplied by `side`, so both highlights sit to
                    // the left in their eyes, as from one light.
                    return Sdf::Circle(local(p) - Vector2(side * 0.22f - 0.025f, 0.24f), 0.03f) * size;
                },
                Color::white());
            painter.Fill(
                [=](Vector2 p) {
                    return Sdf::Ellipse(local(p) - Vector2(side * 0.42f, 0.0f), {0.1f, 0.06f}) * size;
                },
                WithAlpha(kPink, 0.6f));
        }
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::Arc(Sdf::Rotate(local(p) - Vector2(0.0f, 0.08f), 180.0f), 70.0f, 0.17f, 0.035f) *
                       size;
            },
            ink);
    } else {
        for (float side : {-1.0f, 1.0f}) {
            painter.Fill(
                [=](Vector2 p) {
                    return Sdf::Arc(Sdf::Rotate(local(p) - Vector2(side * 0.22f, 0.24f), 180.0f), 60.0f,
                                    0.08f, 0.025f) *
                           size;
                },
                ink);
        }
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::Ellipse(local(p) - Vector2(0.0f, 0.0f), {0.06f, 0.045f}) * size;
            },
            ink);
    }
    Glint(painter, centre + Vector2(-0.32f, 0.5f) * size, 0.07f * size, 0.9f);
}

// `size` is the reach from the centre to each tip: at 10 the star spans 20 units both ways.
void PaintTwinkle(tb::SdfPainter& painter, Vector2 centre, float size, Color color) {
    painter.Fill(
        [=](Vector2 p) {
            const Vector2 q = Sdf::Abs(p - centre) / size;
            // A star of four points: the sum of two thin diamonds.
            return std::min(Sdf::Rhombus(q, {1.0f, 0.22f}), Sdf::Rhombus(q, {0.22f, 1.0f})) * size;
        },
        color);
}

}  // namespace Game_10::ToothPicture
