/*
 * Builds the tile picture from distance functions that are negative inside a shape, joined by
 * Union and cut by max. TileSilhouette and PaintTile share the same shapes, so the outline follows
 * the painting, and PaintTile works from back to front: cushion, body, then mallet.
 */
#include "toys/TempleBlock/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace TempleBlock {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Color kLacquer(0.86f, 0.14f, 0.10f);
const Color kGoldLine(1.0f, 0.80f, 0.34f);
const Color kSilk(0.50f, 0.20f, 0.58f);

float Body(Vector2 p) {
    return TurnedEllipse(p, {-0.08f, -0.18f}, {0.62f, 0.46f}, 0.0f);
}
float Cushion(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(-0.08f, -0.66f), {0.78f, 0.14f}, 0.12f);
}
// The mouth, a crescent along the body's waist.
float Mouth(Vector2 p) {
    const float slit = TurnedEllipse(p, {-0.08f, -0.15f}, {0.48f, 0.085f}, 0.0f);
    // max keeps only the part of the slit below y -0.15, its own centre line, which gives the
    // mouth a flat top and a curved bottom.
    return std::max(slit, p.y + 0.15f);
}
// Shared by the handle's end, the head and its shading, so they move together.
Vector2 HeadCentre() {
    return {0.42f, 0.58f};
}
float Handle(Vector2 p) {
    return Sdf::Segment(p, HeadCentre(), {0.9f, -0.12f}, 0.045f);
}
float Head(Vector2 p) {
    return TurnedEllipse(p, HeadCentre(), {0.2f, 0.17f}, -30.0f);
}
float Block(Vector2 p) {
    return Sdf::Union(Body(p), Cushion(p));
}
float Mallet(Vector2 p) {
    return Sdf::Union(Handle(p), Head(p));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Block(p), Mallet(p));
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow([](Vector2 p) { return Block(p); }, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    painter.FillShaded([](Vector2 p) { return Cushion(p); },
                       [](Vector2 p) {
                           // An even mix at the cushion's centre, y -0.66; 0.14 higher the weight
                           // is 0.92, so the silk lightens upward.
                           return Mix(Deeper(kSilk, 0.35f), Lighter(kSilk, 0.25f),
                                      0.5f + (p.y + 0.66f) * 3.0f);
                       });
    painter.Fill(
        [](Vector2 p) {
            // Taking abs of the distance and subtracting 0.012 turns the filled box into a band
            // 0.024 wide along its edge.
            return std::abs(Sdf::RoundBox(p - Vector2(-0.08f, -0.66f), {0.74f, 0.1f}, 0.1f)) - 0.012f;
        },
        kGoldLine);
    painter.FillShaded([](Vector2 p) { return Body(p); },
                       [](Vector2 p) {
                           return BallShade(kLacquer, p, {-0.08f, -0.18f}, 0.62f);
                       });
    // Gold lines round the waist, above and below the mouth.
    for (const float y : {0.02f, -0.36f}) {
        painter.Fill(
            [=](Vector2 p) {
                // Each ellipse's top sits at y + 0.04, so the lines peak at 0.06 and -0.32. Body +
                // 0.03 shrinks the clip, ending them just inside the body's edge.
                return std::max(std::abs(TurnedEllipse(p, {-0.08f, y - 0.3f}, {0.62f, 0.34f}, 0.0f)) - 0.012f,
                                Body(p) + 0.03f);
            },
            kGoldLine);
    }
    painter.Fill([](Vector2 p) { return Mouth(p); }, Color(0.16f, 0.03f, 0.03f));
    Glint(painter, {-0.34f, 0.08f}, 0.09f, 0.85f);

    painter.Shadow([](Vector2 p) { return Mallet(p); }, {0.03f, -0.05f}, 0.05f, WithAlpha(kShade, 0.3f));
    painter.FillShaded(
        [](Vector2 p) { return Handle(p); },
        [](Vector2 p) { return Mix(Color(0.62f, 0.42f, 0.24f), Color(0.88f, 0.68f, 0.44f), 0.5f + p.y); });
    // Painted after the handle, whose end lies at the head's centre and must be covered.
    painter.FillShaded(
        [](Vector2 p) { return Head(p); },
        [](Vector2 p) { return BallShade(Color(0.95f, 0.89f, 0.76f), p, HeadCentre(), 0.2f); });
}

}  // namespace TempleBlock
