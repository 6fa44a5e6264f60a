/*
 * Draws the tile picture from signed distance functions, which are negative inside a shape. The
 * parts of the gun and the notes take a point in tile units, shrink it with Design, measure it
 * against a shape in design units and multiply the result by kScale, so that the distance is in
 * tile units again. TileSilhouette joins these shapes into one outline. PaintTile paints them from
 * back to front, the notes first, so the gun covers whatever part of a note lies behind it.
 */
#include "toys/Game_83/TilePicture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_83 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Color kGold(1.0f, 0.78f, 0.28f);
const Color kNote(0.42f, 0.76f, 0.46f);
// The picture is drawn in its own units, then grown to fill the tile.
constexpr float kScale = 1.18f;
// Takes a tile point into design units: 0.59 becomes 0.5. Distances measured there come out
// smaller by the same factor, which is why the callers multiply by kScale.
Vector2 Design(Vector2 p) {
    return p * (1.0f / kScale);
}

float Body(Vector2 p) {
    p = Design(p);
    return kScale * Sdf::RoundBox(p - Vector2(-0.22f, -0.02f), {0.42f, 0.2f}, 0.1f);
}
float Mouth(Vector2 p) {
    p = Design(p);
    return kScale * Sdf::RoundBox(p - Vector2(0.25f, -0.01f), {0.1f, 0.25f}, 0.08f);
}
float Grip(Vector2 p) {
    p = Design(p);
    return kScale * Sdf::RoundBox(Sdf::Rotate(p - Vector2(-0.42f, -0.4f), -16.0f), {0.13f, 0.3f}, 0.08f);
}
float Guard(Vector2 p) {
    p = Design(p);
    return kScale * Sdf::Annular(Sdf::Circle(p - Vector2(-0.16f, -0.3f), 0.12f), 0.03f);
}
float Gun(Vector2 p) {
    return std::min({Body(p), Mouth(p), Grip(p), Sdf::Intersect(Guard(p), -(p.y + 0.2f))});
}

// The centre is in design units, since Note subtracts it after Design: (0.44, 0.27) lands near
// (0.52, 0.32) on the tile.
struct Flying {
    Vector2 centre;
    float degrees;
    Color color;
};
const std::array<Flying, 3> kFlying = {{{{0.44f, 0.27f}, 28.0f, kNote},
                                        {{0.42f, -0.27f}, -20.0f, Color(0.4f, 0.6f, 0.95f)},
                                        {{0.1f, 0.47f}, 60.0f, Color(0.66f, 0.46f, 0.9f)}}};

float Note(Vector2 p, const Flying& n) {
    p = Design(p);
    return kScale * Sdf::RoundBox(Sdf::Rotate(p - n.centre, n.degrees), {0.22f, 0.1f}, 0.02f);
}
float Notes(Vector2 p) {
    float d = 1e9f;
    for (const Flying& n : kFlying) d = std::min(d, Note(p, n));
    return d;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Gun(p), Notes(p));
}

void PaintTile(SdfPainter& painter) {
    for (const Flying& n : kFlying) {
        painter.Shadow([n](Vector2 p) { return Note(p, n); }, {0.02f, -0.04f}, 0.04f,
                       WithAlpha(kShade, 0.3f));
        // The shade follows the height on the tile, not the note's own axes. A note centred at
        // tile height 0.32 mixes at about 0.82 towards the lighter colour, and one at -0.32 at
        // about 0.18.
        painter.FillShaded(
            [n](Vector2 p) { return Note(p, n); },
            [n](Vector2 p) { return Mix(Deeper(n.color, 0.1f), Lighter(n.color, 0.35f), 0.5f + p.y); });
        // The wavy border, the portrait disc and the corner.
        painter.Fill(
            [n](Vector2 p) {
                return Sdf::Annular(
                    Sdf::RoundBox(Sdf::Rotate(p - n.centre, n.degrees), {0.18f, 0.065f}, 0.02f), 0.008f);
            },
            Deeper(n.color, 0.4f));
        painter.Fill(
            [n](Vector2 p) {
                // The offset of 0.08 comes after the rotation, so the disc sits along the note's
                // own long axis however the note is turned.
                return kScale *
                       Sdf::Circle(Sdf::Rotate(Design(p) - n.centre, n.degrees) - Vector2(0.08f, 0.0f),
                                   0.045f);
            },
            Deeper(n.color, 0.45f));
    }
    painter.Shadow([](Vector2 p) { return Gun(p); }, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    // The mix is even at height 0 and reaches its ends at about 0.36 above and below.
    painter.FillShaded(
        [](Vector2 p) { return Gun(p); },
        [](Vector2 p) { return Mix(Deeper(kGold, 0.3f), Lighter(kGold, 0.35f), 0.5f + p.y * 1.4f); });
    // The slot the notes fly from, the magazine of notes on top, and a shine along the body.
    painter.Fill(
        [](Vector2 p) {
            return kScale * Sdf::RoundBox(Design(p) - Vector2(0.33f, -0.01f), {0.025f, 0.16f}, 0.02f);
        },
        Color(0.2f, 0.14f, 0.1f));
    painter.FillShaded(
        [](Vector2 p) {
            return Sdf::RoundBox(p - Vector2(-0.22f, 0.22f), {0.3f, 0.05f}, 0.02f);
        },
        [](Vector2 p) { return Mix(kNote, Lighter(kNote, 0.4f), 0.5f + (Design(p).y - 0.22f) * 8.0f); });
    painter.Fill(
        [](Vector2 p) {
            return kScale *
                   Sdf::Annular(Sdf::RoundBox(Design(p) - Vector2(-0.22f, 0.22f), {0.3f, 0.05f}, 0.02f),
                                0.01f);
        },
        Deeper(kNote, 0.4f));
    // Design is not applied to this point, so the position and the size are scaled by hand:
    // (-0.38, 0.06) becomes about (-0.45, 0.07).
    Glint(painter, Vector2(-0.38f, 0.06f) * kScale, 0.07f * kScale, 0.8f);
}

}  // namespace Game_83
