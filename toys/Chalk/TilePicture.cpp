/*
 * Draws the toy's tile from signed distance functions, negative inside a shape. The silhouette and
 * the body both use Frame and kLip, so the outline matches what is painted. PaintTile works from
 * back to front, and each later fill covers the earlier ones.
 */
#include "toys/Chalk/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/Chalk/ChalkArt.h"
#include "toys/kit/tile/TileArt.h"

namespace Chalk {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kLip = 0.06f;

float Frame(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0, -0.04f), {0.80f, 0.70f}, 0.10f);
}
float Slate(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0, -0.04f + kLip), {0.66f, 0.56f}, 0.04f);
}

// A wavy line of chalk across the lower half.
float Squiggle(Vector2 p) {
    // Clamping x makes points beyond either end measure to the end point itself, which rounds the
    // line's tips.
    const float x = std::clamp(p.x, -0.48f, 0.12f);
    const float y = -0.30f + 0.07f * std::sin((x + 0.48f) * 16.0f);
    return Sdf::Length(Vector2(p.x - x, p.y - y)) - 0.028f;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return LippedSilhouette(Frame, kLip, p);
}

void PaintTile(SdfPainter& painter) {
    LippedBody(painter, Frame, kLip, Color(0.97f, 0.80f, 0.52f), Color(0.86f, 0.62f, 0.36f));
    painter.FillShaded(Slate, [](Vector2 p) {
        return Mix(Color(0.14f, 0.30f, 0.24f), Color(0.24f, 0.44f, 0.34f), 0.5f + 0.5f * p.y);
    });
    // Chalk: a star and a squiggle, a little rough at their edges.
    painter.Fill(
        [](Vector2 p) {
            // Annular keeps only a band along the star's edge, so it reads as a drawn outline.
            return Sdf::Annular(Sdf::Round(Sdf::Star5(p - Vector2(-0.22f, 0.12f), 0.28f, 0.5f), 0.02f),
                                0.028f);
        },
        Color(0.98f, 0.98f, 0.94f, 0.92f));
    painter.Fill(Squiggle, Color(1.0f, 0.88f, 0.40f, 0.92f));
    ChalkArt::PaintChalkStick(painter, 0.18f, -0.30f, 38.0f, 0.7f, 0.075f, Color(1.0f, 0.48f, 0.66f));
}

}  // namespace Chalk
