/*
 * Draws the toy's tile from signed distances, negative inside a shape. One function,
 * SlimeBlobShape, gives both the silhouette and the painted body, so the outline and the fill
 * can't drift apart. Bubbles and gloss are painted after the body because later fills lie on top.
 */
#include "toys/Game_20/TilePicture.h"

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_20 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

float SlimeBlobShape(Vector2 p) {
    float d = Sdf::Ellipse(p - Vector2(0, 0.1f), {0.84f, 0.5f});
    d = SmoothUnion(d, Sdf::Circle(p - Vector2(-0.36f, 0.36f), 0.32f), 0.2f);
    d = SmoothUnion(d, Sdf::Circle(p - Vector2(0.14f, 0.46f), 0.3f), 0.2f);
    d = SmoothUnion(d, Sdf::Circle(p - Vector2(0.52f, 0.28f), 0.26f), 0.2f);
    // Three drips of different lengths along the bottom, each ending in a bead.
    struct Drip {
        float x, length, width;
    };
    for (const Drip drip :
         {Drip{-0.46f, 0.56f, 0.075f}, Drip{0.06f, 0.76f, 0.09f}, Drip{0.5f, 0.42f, 0.07f}}) {
        // Longer drips end lower: length 0.76 ends at y -0.66 and 0.42 at -0.32. The bead is
        // centred 0.02 below that end and is 1.45 times as wide as the stem.
        const Vector2 end(drip.x, 0.1f - drip.length);
        d = SmoothUnion(d, Sdf::Segment(p, {drip.x, -0.2f}, end, drip.width), 0.14f);
        d = SmoothUnion(d, Sdf::Circle(p - end - Vector2(0, -0.02f), drip.width * 1.45f), 0.08f);
    }
    return d;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return SlimeBlobShape(p);
}

void PaintTile(SdfPainter& painter) {
    const Color lime(0.62f, 0.94f, 0.30f);
    const Color deep(0.18f, 0.70f, 0.42f);
    painter.FillShaded(SlimeBlobShape, [=](Vector2 p) {
        // Zero from 0.16 inside the edge, rising to 1 at the edge, where it darkens the colour by
        // up to 0.3.
        const float rim = Smooth(-0.16f, 0.0f, SlimeBlobShape(p));
        // Full light of 0.35 within 0.2 of the upper-left spot, fading to none at a distance of
        // 0.9.
        const float light = std::clamp(0.45f - 0.5f * Sdf::Length(p - Vector2(-0.3f, 0.35f)), 0.0f, 0.35f);
        return Deeper(Lighter(Mix(deep, lime, 0.55f + p.y * 0.7f), light), rim * 0.3f);
    });
    // Bubbles caught inside.
    for (const Vector2 c : {Vector2(0.42f, 0.1f), Vector2(0.2f, -0.12f), Vector2(-0.1f, 0.3f)}) {
        const float r = c.y < 0 ? 0.045f : 0.065f;
        painter.Fill([=](Vector2 p) { return Sdf::Annular(Sdf::Circle(p - c, r), 0.014f); },
                     Color(1, 1, 1, 0.6f));
    }
    // The wet gloss: a long streak over the top, a dot, and a glint on the longest drip.
    painter.Fill([](Vector2 p) { return Sdf::Arc(p - Vector2(-0.26f, -0.02f), 36, 0.5f, 0.06f); },
                 WithAlpha(kGloss, 0.8f));
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - Vector2(0.16f, 0.58f), 0.05f); },
                 WithAlpha(kGloss, 0.8f));
    // Sits just above the longest drip's end at y -0.66, so it has to move if that drip changes.
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - Vector2(0.02f, -0.62f), 0.035f); },
                 WithAlpha(kGloss, 0.8f));
}

}  // namespace Game_20
