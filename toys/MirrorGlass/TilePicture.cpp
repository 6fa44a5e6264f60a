/*
 * Draws the tile from signed distance shapes, painted back to front: the solid brass frame, the
 * glass over its middle, four shrinking outlines, then the highlights. Frame() serves as both the
 * silhouette and the first fill, so the two cannot drift apart.
 */
#include "toys/MirrorGlass/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace MirrorGlass {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Vector2 kHalf{0.56f, 0.86f};
constexpr float kBorder = 0.11f;

float Frame(Vector2 p) {
    return Sdf::RoundBox(p, kHalf, 0.2f);
}

// Inset by the border on every side, giving half sizes of 0.45 by 0.75.
float Glass(Vector2 p) {
    return Sdf::RoundBox(p, kHalf - Vector2(kBorder, kBorder), 0.1f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Frame(p);
}

void PaintTile(SdfPainter& painter) {
    const Color brass(0.95f, 0.74f, 0.34f), silver(0.80f, 0.90f, 0.98f);
    painter.FillShaded(Frame, [=](Vector2 p) { return BallShade(brass, p, {0, 0}, 0.9f); });
    painter.FillShaded(Glass, [=](Vector2 p) {
        return Mix(Deeper(silver, 0.15f), Lighter(silver, 0.3f), 0.5f + 0.4f * p.y);
    });
    // The corridor: each reflection of the frame smaller and fainter, toward the middle.
    for (int i = 1; i <= 4; ++i) {
        // The first outline is 0.72 of the glass, 0.324 by 0.54 in half size, with opacity 0.75;
        // the fourth is down to about 0.27 and 0.3, and fully silver.
        const float k = std::pow(0.72f, static_cast<float>(i));
        const Vector2 half = (kHalf - Vector2(kBorder, kBorder)) * k;
        const float w = 0.05f * k + 0.01f;
        painter.Fill(
            [=](Vector2 p) {
                // The ring spreads `w` to both sides of its line, so the box is first shrunk by
                // `w` to keep the outer edge at `half`.
                return Sdf::Annular(
                    Sdf::RoundBox(p - Vector2(0.0f, -0.04f * (1 - k)), half - Vector2(w, w), 0.08f * k), w);
            },
            WithAlpha(Mix(brass, silver, 0.25f * static_cast<float>(i)),
                      0.9f - 0.15f * static_cast<float>(i)));
    }
    // A sheen across the glass.
    painter.Fill(
        [](Vector2 p) {
            // The stroke starts and ends beyond the glass, so it is cut off at the glass's edge.
            return Sdf::Intersect(Glass(p), Sdf::Segment(p, {-0.5f, 0.1f}, {0.1f, 0.8f}, 0.06f));
        },
        Color(1, 1, 1, 0.45f));
    Glint(painter, {-0.4f, 0.7f}, 0.07f);
}

}  // namespace MirrorGlass
