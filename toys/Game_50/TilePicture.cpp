/*
 * Draws the tile from signed distance functions, which are negative inside a shape, so min joins
 * shapes and max intersects them. Shapes are laid out in head units and brought to tile units by
 * kZoom. PaintTile layers them from back to front: shadow, head, mouth, gum, teeth, eyes, nostrils
 * and glint. TileSilhouette uses the same head outline that the shadow and first fill do.
 */
#include "toys/Game_50/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_50 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Color kCroc(0.24f, 0.74f, 0.30f);
const Color kGum(0.99f, 0.55f, 0.64f);
// The head is drawn in its own units and shown this much smaller, so it sits inside the tile.
constexpr float kZoom = 1.2f;
// Enlarging the sample point shrinks the shape drawn with it, and the distance that comes back is
// then too large by kZoom. That is why the shapes below divide their result by it.
Vector2 In(Vector2 p) {
    return p * kZoom;
}
// For positions and sizes given to the painter in tile units. An eye at (0.34, 0.6) with radius
// 0.17 lands at about (0.283, 0.5) with radius 0.142.
Vector2 Out(Vector2 p) {
    return p * (1.0f / kZoom);
}

// The lower jaw along the bottom, the upper jaw raised above it, the mouth between.
float Lower(Vector2 p) {
    return Sdf::RoundBox(In(p) - Vector2(0.0f, -0.5f), {0.8f, 0.24f}, 0.22f) / kZoom;
}
float Upper(Vector2 p) {
    return TurnedEllipse(In(p), {0.0f, 0.28f}, {0.78f, 0.3f}, 0.0f) / kZoom;
}
float Eye(Vector2 p, float x) {
    return Sdf::Circle(In(p) - Vector2(x, 0.6f), 0.17f) / kZoom;
}
float Eyes(Vector2 p) {
    return std::min(Eye(p, -0.34f), Eye(p, 0.34f));
}
float Mouth(Vector2 p) {
    return TurnedEllipse(In(p), {0.0f, -0.18f}, {0.66f, 0.3f}, 0.0f) / kZoom;
}
float Gum(Vector2 p) {
    // Keeps the part of the mouth below y = -0.26 in head units. Here p is still in tile units, so
    // the limit is divided by kZoom instead, giving about -0.217.
    return std::max(Mouth(p), p.y + 0.26f / kZoom);
}
float Tooth(Vector2 p, int i) {
    // Centres run from -0.44 to 0.44 in steps of 0.22, which puts tooth 2 in the middle.
    const float x = -0.44f + 0.22f * static_cast<float>(i);
    return Sdf::Round(Sdf::Triangle(In(p), {x - 0.07f, -0.3f}, {x + 0.07f, -0.3f}, {x, -0.08f}), 0.03f) /
           kZoom;
}
float Teeth(Vector2 p) {
    // Starts far larger than a distance on the tile, so the first tooth always replaces it.
    float d = 1e9f;
    for (int i = 0; i < 5; ++i) d = std::min(d, Tooth(p, i));
    return d;
}
float Head(Vector2 p) {
    // The jaws blend over a wider band (0.15) than the eyes (0.08), so the eyes keep a clearer
    // bulge. The mouth is not cut out here; it is painted on top.
    return SmoothUnion(SmoothUnion(Lower(p), Upper(p), 0.15f), Eyes(p), 0.08f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Head(p);
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow([](Vector2 p) { return Head(p); }, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    // The mix runs from the deeper green at y = -1 through an even blend at 0 to the lighter green
    // at y = 1.
    painter.FillShaded(
        [](Vector2 p) { return Head(p); },
        [](Vector2 p) { return Mix(Deeper(kCroc, 0.3f), Lighter(kCroc, 0.25f), 0.5f + 0.5f * p.y); });
    painter.Fill([](Vector2 p) { return Mouth(p); }, Color(0.55f, 0.12f, 0.2f));
    painter.Fill([](Vector2 p) { return Gum(p); }, kGum);
    // The sore tooth, a little pink at its root.
    painter.Fill([](Vector2 p) { return Teeth(p); }, Color(0.99f, 0.99f, 0.97f));
    painter.Fill([](Vector2 p) { return std::max(Tooth(p, 3), -(p.y + 0.24f / kZoom)); },
                 Color(1.0f, 0.78f, 0.8f));
    for (const float x : {-0.34f, 0.34f}) {
        painter.FillShaded([=](Vector2 p) { return Eye(p, x); },
                           [=](Vector2 p) {
                               return BallShade(kYellow, p, Out({x, 0.6f}), 0.17f / kZoom);
                           });
        painter.Fill(
            [=](Vector2 p) {
                // Works on p directly instead of In(p), so both the centre and the radii need Out.
                return TurnedEllipse(p, Out({x, 0.6f}), Out({0.04f, 0.12f}), 0.0f);
            },
            Color(0.08f, 0.08f, 0.1f));
    }
    for (const float x : {-0.16f, 0.16f}) {
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::Circle(p - Out({x, 0.42f}), 0.035f / kZoom);
            },
            Deeper(kCroc, 0.5f));
    }
    Glint(painter, Out({-0.45f, 0.36f}), 0.07f / kZoom, 0.7f);
}

}  // namespace Game_50
