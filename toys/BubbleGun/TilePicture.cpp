/*
 * Draws the tile from distance functions: the gun's parts are defined in a turned, scaled frame,
 * the bubbles directly in tile units. The silhouette and the painting share the same shapes, so a
 * change to one part reaches both. Painting goes from back to front, with the shadow first and the
 * bubbles last.
 */
#include "toys/BubbleGun/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace BubbleGun {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kTurn = 12.0f;
// The gun is drawn in a frame of its own, this much smaller than the tile.
constexpr float kSize = 1.3f;

// The gun in its own frame, the wand to the right.
Vector2 Frame(Vector2 p) {
    // Takes a tile point into the gun's frame by undoing the shift, the turn and the scale in that
    // order. Dividing by 1.3 makes a length of 0.1 here cover 0.13 on the tile.
    return Sdf::Rotate(p - Vector2(-0.28f, -0.02f), -kTurn) / kSize;
}
float Body(Vector2 q) {
    return Sdf::RoundBox(q, {0.42f, 0.17f}, 0.12f);
}
float Handle(Vector2 q) {
    return Sdf::RoundBox(Sdf::Rotate(q - Vector2(-0.2f, -0.3f), -14.0f), {0.1f, 0.24f}, 0.07f);
}
float Barrel(Vector2 q) {
    return Sdf::RoundBox(q - Vector2(0.5f, 0.0f), {0.12f, 0.09f}, 0.03f);
}
float Wand(Vector2 q) {
    return Sdf::Annular(Sdf::Ellipse(q - Vector2(0.66f, 0.0f), {0.05f, 0.15f}), 0.03f);
}
float Gun(Vector2 p) {
    const Vector2 q = Frame(p);
    // Distances measured in the frame are 1.3 times too short for the tile, so they are scaled
    // back to keep edges and blur at their proper width.
    return kSize * Sdf::Union(Sdf::Union(Body(q), Handle(q)), Sdf::Union(Barrel(q), Wand(q)));
}
// A part of the gun, in the tile's units.
template <class Part>
auto Tile(Part part) {
    return [part](Vector2 p) { return kSize * part(Frame(p)); };
}

struct Bubble {
    Vector2 centre;
    float radius;
};
constexpr Bubble kBubbles[] = {{{0.58f, 0.58f}, 0.2f}, {{0.14f, 0.68f}, 0.12f}, {{0.3f, 0.42f}, 0.08f}};

float Bubbles(Vector2 p) {
    // Farther than any bubble, so the first union simply takes the first circle.
    float d = 1e9f;
    for (const Bubble& b : kBubbles) d = Sdf::Union(d, Sdf::Circle(p - b.centre, b.radius));
    return d;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Gun(p), Bubbles(p));
}

void PaintTile(SdfPainter& painter) {
    const Color mint(0.50f, 0.88f, 0.74f);
    painter.Shadow([](Vector2 p) { return Gun(p); }, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    // The handle and barrel come before the body, which then covers their joints.
    painter.FillShaded(Tile(Handle),
                       [](Vector2 p) { return Mix(Deeper(kPink, 0.2f), kPink, 0.5f + Frame(p).y); });
    painter.FillShaded(Tile(Barrel), [](Vector2 p) {
        // The factor suits the part's height: 4 runs the whole blend between y -0.125 and 0.125,
        // just past the barrel's half height of 0.09.
        return Mix(Deeper(kPurple, 0.2f), Lighter(kPurple, 0.2f), 0.5f + 4.0f * Frame(p).y);
    });
    painter.FillShaded(
        [](Vector2 p) { return Body(Frame(p)); },
        [=](Vector2 p) { return Mix(Deeper(mint, 0.25f), Lighter(mint, 0.25f), 0.5f + 2.5f * Frame(p).y); });
    painter.Fill(Tile(Wand), kPink);
    for (int i = 0; i < 3; ++i) {
        const float x = -0.25f + 0.2f * static_cast<float>(i);
        painter.Fill([=](Vector2 p) { return kSize * Sdf::Circle(Frame(p) - Vector2(x, -0.02f), 0.045f); },
                     i == 0   ? kYellow
                     : i == 1 ? kPink
                              : kPurple);
    }
    for (const Bubble& b : kBubbles) {
        painter.FillShaded([=](Vector2 p) { return Sdf::Circle(p - b.centre, b.radius); },
                           [=](Vector2 p) {
                               const Vector2 d = p - b.centre;
                               // The fourth power holds the colour to the edge: halfway out it is
                               // 0.0625, for an alpha of about 0.39, against 0.95 at the rim.
                               const float rim =
                                   std::pow(std::clamp(d.Magnitude() / b.radius, 0.0f, 1.0f), 4.0f);
                               const float a = std::atan2(d.y, d.x);
                               // The three channels are about a third of a turn apart, so the hue
                               // goes once round the rim and meets itself.
                               const Color film(0.6f + 0.4f * std::cos(a), 0.6f + 0.4f * std::cos(a + 2.1f),
                                                0.6f + 0.4f * std::cos(a + 4.2f));
                               return Mix(Color(0.85f, 0.95f, 1.0f), film, rim).WithAlpha(0.35f + 0.6f * rim);
                           });
        // Scaled by the radius, so each bubble's glint sits at the same upper-left spot: for
        // radius 0.2, 0.08 left and up, with size 0.05.
        Glint(painter, b.centre + Vector2(-0.4f, 0.4f) * b.radius, b.radius * 0.25f, 0.9f);
    }
}

}  // namespace BubbleGun
