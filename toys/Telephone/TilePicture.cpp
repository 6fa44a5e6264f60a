/*
 * Draws the toy's tile from signed distance shapes, each a function of a point that the painter
 * fills or shades. Later fills cover earlier ones, so PaintTile works from back to front: shadow,
 * body, handset, display, keys, glint. The shape helpers are shared by the silhouette and the
 * painting, which keeps the outline and the picture in agreement.
 */
#include "toys/Telephone/TilePicture.h"

#include <algorithm>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Telephone {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr Color kCream{0.98f, 0.93f, 0.80f};

// A body wider at its foot, like a desk phone's.
float Body(Vector2 p) {
    // At the foot, y -0.7, the raw 0.126 is held to 0.12 and the half width is 0.78; at the top, y
    // 0.3, it is about 0.61.
    const float widen = std::clamp(-p.y * 0.18f, -0.06f, 0.12f);
    return Sdf::RoundBox(p - Vector2(0.0f, -0.2f), {0.66f + widen, 0.5f}, 0.16f);
}
float Handset(Vector2 p) {
    const float grip = Sdf::RoundBox(p - Vector2(0.0f, 0.5f), {0.5f, 0.09f}, 0.09f);
    const float ear = Sdf::RoundBox(p - Vector2(-0.58f, 0.4f), {0.17f, 0.16f}, 0.12f);
    const float mouth = Sdf::RoundBox(p - Vector2(0.58f, 0.4f), {0.17f, 0.16f}, 0.12f);
    return Sdf::Union(grip, Sdf::Union(ear, mouth));
}
float Display(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, 0.08f), {0.42f, 0.1f}, 0.04f);
}
// Columns fall at x -0.26, 0 and 0.26, and rows run from y -0.14 down to -0.62.
Vector2 KeyAt(int row, int column) {
    return {-0.26f + 0.26f * static_cast<float>(column), -0.14f - 0.16f * static_cast<float>(row)};
}

}  // namespace

// The display and keys lie within the body, so they add nothing to the outline.
float TileSilhouette(Vector2 p) {
    return Sdf::Union(Body(p), Handset(p));
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow([](Vector2 p) { return TileSilhouette(p); }, {0.02f, -0.05f}, 0.06f,
                   WithAlpha(kShade, 0.35f));
    LippedBody(
        painter, [](Vector2 p) { return Body(p); }, 0.05f, kCream, Deeper(kCream, 0.25f));
    // The mix runs from light red at y 0.575 to dark red at 0.325.
    painter.FillShaded(
        [](Vector2 p) { return Handset(p); },
        [](Vector2 p) { return Mix(Lighter(kRed, 0.2f), Deeper(kRed, 0.3f), 0.5f - (p.y - 0.45f) * 4.0f); });
    // The rim goes first, and the green face then covers its inner part.
    painter.Fill([](Vector2 p) { return Sdf::Annular(Display(p), 0.025f); }, Color(0.25f, 0.24f, 0.24f));
    painter.Fill([](Vector2 p) { return Display(p); }, Color(0.52f, 0.82f, 0.44f));
    for (int k = 0; k < 5; ++k) {
        painter.Fill(
            [k](Vector2 p) {
                return Sdf::RoundBox(p - Vector2(-0.3f + 0.12f * static_cast<float>(k), 0.08f),
                                     {0.035f, 0.05f}, 0.01f);
            },
            Color(0.16f, 0.22f, 0.14f));
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vector2 c = KeyAt(row, column);
            // A darker disc set 0.015 lower shows as a thin edge under the key painted over it.
            painter.Fill([c](Vector2 p) { return Sdf::Circle(p - c - Vector2(0, -0.015f), 0.065f); },
                         Deeper(kCream, 0.35f));
            painter.FillShaded(
                [c](Vector2 p) { return Sdf::Circle(p - c, 0.065f); },
                [c](Vector2 p) { return Mix(Color(1, 1, 1), kCream, 0.5f + (c.y - p.y) * 6.0f); });
        }
    }
    Glint(painter, {-0.3f, 0.55f}, 0.04f, 0.8f);
}

}  // namespace Telephone
