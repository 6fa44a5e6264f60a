/*
 * Paints the toy's small picture from signed distance shapes, back to front: the frame with its
 * shadow, the felt over its middle, then eight numbered squares. Later layers cover earlier ones,
 * so the order of the calls is the order of depth. The silhouette and the painted frame use the
 * same function and therefore cannot drift apart.
 */
#include "toys/Game_27/TilePicture.h"

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_27 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kHalf = 0.80f;
constexpr float kRail = 0.13f;
// The opening inside the rail is 2 * 0.67 = 1.34 wide, and a third of it is about 0.447.
constexpr float kCell = 2.0f * (kHalf - kRail) / 3.0f;

float Frame(Vector2 p) {
    return Sdf::RoundBox(p, {kHalf, kHalf}, 0.16f);
}

// Three by three cells: the gap at the bottom right, the tile left of it half slid in.
Vector2 CellCentre(int column, int row) {
    // The y axis points up, so row 0 is at the top. Cell (0, 0) is centred near (-0.447, 0.447)
    // and cell (1, 1) at the origin.
    const float x = -kHalf + kRail + kCell * (static_cast<float>(column) + 0.5f);
    const float y = kHalf - kRail - kCell * (static_cast<float>(row) + 0.5f);
    return {x, y};
}

// A numeral of rounded strokes on seven segments, 0.2 tall, centred.
float Digit(Vector2 p, int digit) {
    // Bit s of a digit's entry turns on the stroke between the two points of `ends[s]`, so the
    // order of the strokes and the bits must stay matched.
    static const unsigned kSegments[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const float w = 0.055f, h = 0.1f, r = 0.022f;
    const Vector2 ends[7][2] = {{{-w, h}, {w, h}},   {{w, h}, {w, 0}},    {{w, 0}, {w, -h}},
                                {{-w, -h}, {w, -h}}, {{-w, 0}, {-w, -h}}, {{-w, h}, {-w, 0}},
                                {{-w, 0}, {w, 0}}};
    // Starts far away from everything, so the first stroke joined to it decides the distance.
    float d = 1e9f;
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit % 10] & (1u << s)) d = Sdf::Union(d, Sdf::Segment(p, ends[s][0], ends[s][1], r));
    return d;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Frame(p);
}

void PaintTile(SdfPainter& painter) {
    const Color walnut(0.56f, 0.28f, 0.10f), maple(0.98f, 0.80f, 0.46f), ink(0.32f, 0.17f, 0.07f);
    painter.Shadow(Frame, {0.04f, -0.06f}, 0.08f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(Frame, [=](Vector2 p) {
        return Mix(Lighter(walnut, 0.18f), Deeper(walnut, 0.2f), 0.5f - 0.4f * p.y);
    });
    const float inner = kHalf - kRail;
    const Color felt(0.08f, 0.52f, 0.30f);
    // Drawn over the full frame shape, smaller by the rail's width, so what stays visible of the
    // walnut is a ring 0.13 wide.
    painter.FillShaded(
        [=](Vector2 p) {
            return Sdf::RoundBox(p, {inner, inner}, 0.04f);
        },
        [=](Vector2 p) { return Mix(felt, Deeper(felt, 0.3f), 0.5f - 0.5f * p.y); });
    for (int k = 0; k < 8; ++k) {
        // Eight squares fill cells 0 to 7 and cell 8 stays empty. The last one is at column 1, row
        // 2, and its centre is shifted before the shapes below copy it, so its shadow, face and
        // numeral all move together.
        Vector2 c = CellCentre(k % 3, k / 3);
        if (k == 7) c.x += 0.45f * kCell;  // sliding into the gap
        // Taking 0.025 off each side leaves a strip of felt 0.05 wide between neighbours.
        const float half = 0.5f * kCell - 0.025f;
        auto square = [=](Vector2 p) { return Sdf::RoundBox(p - c, {half, half}, 0.05f); };
        painter.Shadow(square, {0.015f, -0.025f}, 0.025f, WithAlpha(kShade, 0.45f));
        painter.FillShaded(square, [=](Vector2 p) {
            // The shade is measured from the square's own centre, so each one runs from light at
            // its top to dark at its bottom wherever it lies.
            return Mix(Lighter(maple, 0.12f), Deeper(maple, 0.12f), 0.5f - 2.0f * (p.y - c.y));
        });
        static const int kDigits[] = {3, 7, 1, 5, 8, 2, 6, 4};
        const int digit = kDigits[k];
        painter.Fill([=](Vector2 p) { return Digit(p - c, digit); }, ink);
    }
}

}  // namespace Game_27
