/*
 * Draws the tile from signed distance shapes, where a point is inside when the value is negative.
 * Head, Bin and Can serve both the silhouette and the painting, so the two stay in step when a
 * shape changes. PaintTile works from back to front, each fill covering the ones before it.
 */
#include "toys/Game_65/TilePicture.h"

#include <array>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_65 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

float Head(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0, 0.12f), {0.78f, 0.2f}, 0.1f);
}

float Bin(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0, -0.46f), {0.7f, 0.36f}, 0.08f);
}

float Can(Vector2 p) {
    return Sdf::RoundBox(Sdf::Rotate(p - Vector2(0.05f, 0.56f), -12.0f), {0.2f, 0.3f}, 0.06f);
}

}  // namespace

// A union takes the smaller distance, so a point counts as inside when it is in at least one of
// the three.
float TileSilhouette(Vector2 p) {
    return Sdf::Union(Sdf::Union(Head(p), Bin(p)), Can(p));
}

void PaintTile(SdfPainter& painter) {
    painter.Fill(Bin, Color(0.78f, 0.88f, 0.98f));
    // Shreds in the bin, red and silver.
    const std::array<Vector2, 7> bits = {{{-0.4f, -0.64f},
                                          {-0.15f, -0.7f},
                                          {0.1f, -0.62f},
                                          {0.35f, -0.68f},
                                          {-0.28f, -0.48f},
                                          {0.22f, -0.46f},
                                          {0.0f, -0.36f}}};
    for (size_t i = 0; i < bits.size(); ++i) {
        const Vector2 c = bits[i];
        // Each shred is turned 25 degrees more than the one before, up to 150 for the last, so
        // they look scattered.
        const float turn = 25.0f * static_cast<float>(i);
        painter.Fill(
            [c, turn](Vector2 p) {
                return Sdf::RoundBox(Sdf::Rotate(p - c, turn), {0.07f, 0.03f}, 0.01f);
            },
            i % 3 == 0 ? Color(0.8f, 0.82f, 0.86f) : kRed);
    }
    painter.FillShaded(Can, [](Vector2 p) {
        return Mix(Deeper(kRed, 0.2f), Lighter(kRed, 0.2f), Smooth(-0.1f, 0.2f, p.x));
    });
    // The can's white band: its local y from -0.02 to 0.06, cut off at the can's edge. The offset
    // and angle repeat those in Can and must change with them.
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Intersect(
                Can(p), std::fabs(Sdf::Rotate(p - Vector2(0.05f, 0.56f), -12.0f).y - 0.02f) - 0.04f);
        },
        Color(1, 1, 1, 0.95f));
    // Painted after the can, so the head hides its lower end and the can seems to sink in.
    LippedBody(painter, Head, 0.05f, Color(0.38f, 0.40f, 0.46f), Color(0.22f, 0.24f, 0.28f));
    painter.Fill(
        [](Vector2 p) {
            return Sdf::RoundBox(p - Vector2(0, 0.06f), {0.7f, 0.03f}, 0.02f);
        },
        kOrange);
    // The mouth.
    painter.Fill(
        [](Vector2 p) {
            return Sdf::RoundBox(p - Vector2(0, 0.3f), {0.5f, 0.04f}, 0.03f);
        },
        Color(0.08f, 0.08f, 0.1f));
}

}  // namespace Game_65
