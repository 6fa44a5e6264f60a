/*
 * Builds the tile's art from signed distance functions: four shapes that join into one silhouette,
 * and that are then painted one over the other with details laid on top. The shapes and their
 * shading pass the tile's point through the same scaling, so colour and outline stay in step when
 * the margin changes.
 */
#include "toys/Game_66/TilePicture.h"

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_66 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// The art is drawn a little larger than it shows, and brought in from the square's edges here.
Vector2 In(Vector2 p) {
    // Scaling the point up shrinks the picture to 93%: a centre written as (0.3, 0.5) shows at
    // about (0.28, 0.47).
    return p * (1.0f / 0.93f);
}

float Loaf(Vector2 p) {
    p = In(p);
    return SmoothUnion(Sdf::RoundBox(p - Vector2(-0.22f, -0.42f), {0.62f, 0.2f}, 0.1f),
                       Sdf::Ellipse(p - Vector2(-0.22f, -0.2f), {0.62f, 0.34f}), 0.08f);
}

// The slice, leaning away from the loaf's end as it curls.
float Slice(Vector2 p) {
    p = In(p);
    const Vector2 q = Sdf::Rotate(p - Vector2(0.55f, -0.22f), -24.0f);
    return Sdf::RoundBox(q, {0.1f, 0.36f}, 0.08f);
}

float Blade(Vector2 p) {
    p = In(p);
    const Vector2 q = Sdf::Rotate(p - Vector2(0.3f, 0.5f), 8.0f);
    // Taking the circle away bites a rounded hollow out of one corner of the box, which shapes the
    // tip.
    return Sdf::Subtract(Sdf::RoundBox(q, {0.5f, 0.13f}, 0.05f),
                         Sdf::Circle(q - Vector2(0.62f, -0.22f), 0.2f));
}

float Handle(Vector2 p) {
    p = In(p);
    // Turned by the same 8 degrees as the blade, so the two stay in line; change both together.
    const Vector2 q = Sdf::Rotate(p - Vector2(-0.44f, 0.58f), 8.0f);
    return Sdf::RoundBox(q, {0.26f, 0.09f}, 0.08f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Sdf::Union(Loaf(p), Slice(p)), Sdf::Union(Blade(p), Handle(p)));
}

void PaintTile(SdfPainter& painter) {
    painter.FillShaded(Loaf, [](Vector2 p) {
        return BallShade(Color(0.86f, 0.52f, 0.20f), In(p), {-0.3f, -0.1f}, 0.8f);
    });
    // Scores across the crust.
    for (float x : {-0.55f, -0.22f, 0.11f}) {
        painter.Fill(
            [x](Vector2 p) {
                // The intersection with the loaf keeps a score from running out past the crust.
                return Sdf::Intersect(Loaf(p),
                                      Sdf::Segment(In(p), {x - 0.08f, -0.05f}, {x + 0.1f, 0.08f}, 0.025f));
            },
            Deeper(Color(0.86f, 0.52f, 0.2f), 0.35f));
    }
    painter.Fill(Slice, Color(0.80f, 0.50f, 0.22f));
    // Adding to a distance draws the shape smaller: this pale face ends 0.045 inside the slice's
    // edge, and the darker fill below stays visible as its rim.
    painter.Fill([](Vector2 p) { return Slice(p) + 0.045f; }, Color(1.0f, 0.93f, 0.74f));
    painter.FillShaded(Blade, [](Vector2 p) {
        return Mix(Color(0.62f, 0.68f, 0.78f), Color(0.95f, 0.97f, 1.0f), Smooth(0.35f, 0.7f, In(p).y));
    });
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Intersect(Blade(p), TurnedEllipse(In(p), {0.3f, 0.58f}, {0.35f, 0.025f}, 8));
        },
        Color(1, 1, 1, 0.9f));
    painter.Fill(Handle, Color(0.34f, 0.20f, 0.14f));
    // The glint takes a place on the tile, not a shape that goes through `In`, so its centre is
    // scaled by 0.93 here to sit on the loaf.
    Glint(painter, Vector2(-0.45f, -0.02f) * 0.93f, 0.1f, 0.8f);
}

}  // namespace Game_66
