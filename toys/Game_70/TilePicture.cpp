/*
 * Draws the tile picture from signed distance functions, one for each part of the toy. The parts
 * are laid out in a drawing frame that In reaches from tile coordinates, and their distances are
 * scaled back to tile units. TileSilhouette joins the parts into one outline, and PaintTile paints
 * the same shapes from back to front, so its order decides what covers what.
 */
#include "toys/Game_70/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_70 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// Seen from above at a slant: circles become ellipses half as tall as they are wide.
constexpr float kSquash = 0.5f;
// The drawing is laid out low; this centres it on the tile.
constexpr float kGrow = 0.94f;
constexpr float kLift = 0.13f;
// Takes a tile point back into the drawing's frame by undoing the lift, then the scale. Tile
// height 0.13 is the drawing's zero.
Vector2 In(Vector2 p) {
    return Vector2(p.x, p.y - kLift) / kGrow;
}

// Dividing by kGrow in In stretches distances as well, so the result is multiplied by it again to
// stay in tile units.
float Ellipse(Vector2 p, Vector2 centre, float radius) {
    return Sdf::Ellipse(In(p) - centre, {radius, radius * kSquash}) * kGrow;
}
// The base: its top ellipse and the drum's side below it.
float Base(Vector2 p) {
    // The box spans heights -0.57 to -0.27 and so bridges the middles of the two ellipses at -0.28
    // and -0.56.
    return Sdf::Union(Ellipse(p, {0, -0.28f}, 0.84f),
                      Sdf::Union(Sdf::RoundBox(In(p) - Vector2(0, -0.42f), {0.84f, 0.15f}, 0.02f) * kGrow,
                                 Ellipse(p, {0, -0.56f}, 0.84f)));
}
float Top(Vector2 p) {
    return Ellipse(p, {0, -0.12f}, 0.66f);
}
float Face(Vector2 p) {
    return Ellipse(p, {0, -0.1f}, 0.6f);
}
// Runs from -0.12, the middle of the top, to 0.44, inside the knob, so neither end shows a gap.
float Rod(Vector2 p) {
    return Sdf::RoundBox(In(p) - Vector2(0, 0.16f), {0.045f, 0.28f}, 0.02f) * kGrow;
}
float Knob(Vector2 p) {
    return Sdf::Union(Ellipse(p, {0, 0.44f}, 0.2f),
                      Sdf::Union(Sdf::RoundBox(In(p) - Vector2(0, 0.4f), {0.2f, 0.05f}, 0.0f) * kGrow,
                                 Ellipse(p, {0, 0.36f}, 0.2f)));
}

// Fades from white to grey across x = -0.125 to 0.125 and is flat beyond.
Color Chrome(Vector2 p) {
    return Mix(Color(1, 1, 1), Color(0.5f, 0.54f, 0.62f), std::clamp(0.5f + p.x * 4.0f, 0.0f, 1.0f));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    // The face is left out because it lies wholly inside the top's ellipse.
    return Sdf::Union(Base(p), Sdf::Union(Top(p), Sdf::Union(Rod(p), Knob(p))));
}

void PaintTile(SdfPainter& painter) {
    const Color teal(0.16f, 0.74f, 0.74f);
    painter.Shadow([](Vector2 p) { return Base(p); }, {0.02f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(
        [](Vector2 p) { return Base(p); },
        [=](Vector2 p) { return Deeper(teal, std::clamp(0.3f + p.x * 0.3f - p.y * 0.2f, 0.0f, 0.6f)); });
    painter.FillShaded(
        [](Vector2 p) {
            return Ellipse(p, {0, -0.28f}, 0.84f);
        },
        [=](Vector2 p) { return Lighter(teal, std::clamp(0.2f - p.x * 0.2f, 0.0f, 0.4f)); });
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Annular(Ellipse(p, {0, -0.28f}, 0.8f), 0.02f);
        },
        Color(1, 1, 1, 0.9f));
    // The top's coral rim and its shadow in the dish.
    painter.Shadow([](Vector2 p) { return Top(p); }, {0.03f, -0.06f}, 0.05f, WithAlpha(kShade, 0.35f));
    painter.FillShaded([](Vector2 p) { return Top(p); },
                       [](Vector2 p) { return Deeper(kRed, std::clamp(0.1f + p.x * 0.3f, 0.0f, 0.5f)); });
    // The spiral, wound in the face's own (unsquashed) frame.
    painter.FillShaded([](Vector2 p) { return Face(p); },
                       [](Vector2 p) {
                           const Vector2 f0 = In(p);
                           // Stretches the face's ellipse to a unit circle, so r is 1 at its edge
                           // all the way round.
                           const Vector2 q(f0.x / 0.6f, (f0.y + 0.1f) / (0.6f * kSquash));
                           const float r = q.Magnitude();
                           // The angle term rises by 2 in a full turn, which gives two arms. The
                           // jump where atan2 wraps is also a whole 2, so the fraction taken next
                           // shows no seam. The r term winds the arms outwards.
                           const float s = std::atan2(q.y, q.x) / (2.0f * kPi) * 2.0f + r * 2.4f;
                           const float f = s - std::floor(s);
                           // Violet fills the middle half of each cycle: f = 0.5 gives 1, f = 0
                           // gives 0, and f = 0.25 gives 0.5, the middle of a narrow soft edge.
                           const float band =
                               std::clamp((0.25f - std::fabs(f - 0.5f)) * 40.0f + 0.5f, 0.0f, 1.0f);
                           return Mix(Color(1.0f, 0.97f, 0.9f), Color(0.44f, 0.2f, 0.84f), band);
                       });
    painter.Fill([](Vector2 p) { return Ellipse(p, {0, -0.08f}, 0.12f); }, Color(1, 1, 1));
    painter.FillShaded([](Vector2 p) { return Rod(p); }, [](Vector2 p) { return Chrome(p); });
    // Halving the point doubles the width of the fade, so it spans the knob, which is much wider
    // than the rod.
    painter.FillShaded([](Vector2 p) { return Knob(p); }, [](Vector2 p) { return Chrome(p * 0.5f); });
    painter.Fill([](Vector2 p) { return Ellipse(p, {0, 0.44f}, 0.17f); }, Color(0.92f, 0.94f, 0.98f));
    // Glint is placed in tile coordinates, so the drawing point goes through the reverse of In:
    // scale first, then lift.
    Glint(painter, Vector2(-0.07f, 0.47f) * kGrow + Vector2(0, kLift), 0.045f, 0.9f);
    Glint(painter, Vector2(-0.32f, 0.02f) * kGrow + Vector2(0, kLift), 0.055f, 0.6f);
}

}  // namespace Game_70
