/*
 * Draws the tile from signed distance functions, where a negative value lies inside a shape. Two
 * fish share one body and tail outline, set in a local frame where the nose points along +x, and
 * each is placed by its own position, facing and size. TileSilhouette gives the joint outline,
 * while PaintTile lays down the colours in order, later fills covering earlier ones.
 */
#include "toys/Game_59/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_59 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

struct FishAt {
    Vector2 at;
    float facing;  // -1 heads left, 1 right
    float size;
};
const FishAt kClown{{-0.08f, 0.34f}, 1.0f, 0.56f};
const FishAt kTang{{0.12f, -0.36f}, -1.0f, 0.56f};

// Maps a tile point into the fish's frame. Multiplying x by facing mirrors the left-facing fish,
// so the same outline serves both.
Vector2 Local(Vector2 p, const FishAt& f) {
    Vector2 q = (p - f.at) / f.size;
    q.x *= f.facing;
    return q;
}
float Body(Vector2 p, const FishAt& f) {
    const Vector2 q = Local(p, f);
    // Local divided by size, so the distance is multiplied back into tile units: 0.1 in the local
    // frame is 0.056 at size 0.56.
    return Sdf::Ellipse(q, {0.8f, 0.48f}) * f.size;
}
float Tail(Vector2 p, const FishAt& f) {
    const Vector2 q = Local(p, f);
    // The tail starts at x = -0.7, inside the body's end at -0.8, so the two join without a gap.
    return Sdf::Round(Sdf::Triangle(q, {-0.7f, 0.0f}, {-1.12f, 0.38f}, {-1.12f, -0.38f}), 0.04f) * f.size;
}
float Fish(Vector2 p, const FishAt& f) {
    return std::min(Body(p, f), Tail(p, f));
}
const Vector2 kBubbles[] = {{0.62f, 0.48f}, {0.7f, 0.2f}, {0.55f, 0.7f}, {-0.66f, -0.22f}};

}  // namespace

float TileSilhouette(Vector2 p) {
    // The minimum of several distances is the union of their shapes.
    float d = std::min(Fish(p, kClown), Fish(p, kTang));
    for (const Vector2 b : kBubbles) d = std::min(d, Sdf::Circle(p - b, 0.07f));
    return d;
}

void PaintTile(SdfPainter& painter) {
    const Color orange(1.0f, 0.5f, 0.1f);
    const Color blue(0.12f, 0.36f, 0.96f);
    // Both shadows go down before either fish, so neither shadow darkens the other fish.
    for (const FishAt* f : {&kClown, &kTang}) {
        painter.Shadow([=](Vector2 p) { return Fish(p, *f); }, {0.02f, -0.04f}, 0.04f,
                       WithAlpha(kShade, 0.3f));
    }
    painter.Fill([](Vector2 p) { return Tail(p, kClown); }, orange);
    painter.FillShaded([](Vector2 p) { return Body(p, kClown); },
                       [=](Vector2 p) {
                           const float x = Local(p, kClown).x;
                           // Each band is white within 0.1 of its centre and black out to 0.15.
                           // The one at 0.38 is white from 0.28 to 0.48, with black edges reaching
                           // 0.23 and 0.53. White must be tested first, as the wider test would
                           // also match it.
                           for (const float at : {0.38f, -0.12f, -0.55f}) {
                               const float d = std::fabs(x - at);
                               if (d < 0.1f) return Color(0.98f, 0.98f, 0.96f);
                               if (d < 0.15f) return Color(0.1f, 0.08f, 0.08f);
                           }
                           return BallShade(orange, p, kClown.at + Vector2(0.0f, 0.1f), 0.5f);
                       });
    painter.Fill([](Vector2 p) { return Tail(p, kTang); }, kYellow);
    painter.FillShaded([](Vector2 p) { return Body(p, kTang); },
                       [=](Vector2 p) {
                           const Vector2 q = Local(p, kTang);
                           // A wavy dark band 0.2 high, centred on y = 0.08 + 0.15 sin(3x). It
                           // stops at x = 0.45, short of the eye at 0.55.
                           if (std::fabs(q.y - 0.08f - 0.15f * std::sin(q.x * 3.0f)) < 0.1f && q.x < 0.45f)
                               return Color(0.04f, 0.06f, 0.2f);
                           return BallShade(blue, p, kTang.at + Vector2(0.0f, 0.1f), 0.5f);
                       });
    for (const FishAt* f : {&kClown, &kTang}) {
        // Only the x offset follows facing and size: 0.55 * 0.56 puts the eye 0.308 ahead of the
        // fish's centre.
        const Vector2 eye = f->at + Vector2(0.55f * f->facing * f->size, 0.08f);
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - eye, 0.045f); }, Color(0.05f, 0.05f, 0.08f));
        Glint(painter, eye + Vector2(-0.012f, 0.015f), 0.015f, 1.0f);
    }
    for (const Vector2 b : kBubbles) {
        // The absolute value turns the circle's edge into a ring, here from radius 0.048 to 0.072.
        painter.Fill([=](Vector2 p) { return std::fabs(Sdf::Circle(p - b, 0.06f)) - 0.012f; },
                     Color(0.55f, 0.85f, 1.0f));
    }
}

}  // namespace Game_59
