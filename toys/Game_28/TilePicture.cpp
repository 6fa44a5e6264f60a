/*
 * Draws the tile's flower from signed distance functions, where a point's value is its distance to
 * a shape's edge. Small functions give one shape each, and their minimum joins them into the
 * silhouette. The painter then fills the same shapes from back to front, so the order of the calls
 * decides what covers what.
 */
#include "toys/Game_28/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_28 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Color kPetal(0.97f, 0.40f, 0.62f);
const Color kStem(0.30f, 0.66f, 0.30f);
const Vector2 kHead(0.0f, 0.16f);
constexpr int kPetals = 10;

// One petal of the ring, pointing out from the middle at `degrees`.
float Petal(Vector2 p, float degrees) {
    const float a = degrees * kPi / 180.0f;
    const Vector2 dir(std::cos(a), std::sin(a));
    return TurnedEllipse(p, kHead + dir * 0.33f, {0.28f, 0.125f}, degrees);
}
float Ring(Vector2 p) {
    // Starts beyond any real distance, so the first petal always replaces it.
    float d = 1e9f;
    for (int i = 0; i < kPetals; ++i) d = std::min(d, Petal(p, 36.0f * static_cast<float>(i) + 90.0f));
    return d;
}
float Middle(Vector2 p) {
    return Sdf::Circle(p - kHead, 0.18f);
}
float Stem(Vector2 p) {
    return Sdf::Segment(p, {0.0f, kHead.y - 0.2f}, {0.04f, -0.74f}, 0.045f);
}
float Leaf(Vector2 p) {
    return TurnedEllipse(p, {0.22f, -0.46f}, {0.22f, 0.085f}, 30.0f);
}
float Fallen(Vector2 p) {
    return TurnedEllipse(p, {-0.46f, -0.6f}, {0.16f, 0.075f}, -25.0f);
}
float Flower(Vector2 p) {
    return std::min({Ring(p), Middle(p), Stem(p), Leaf(p), Fallen(p)});
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Flower(p);
}

void PaintTile(SdfPainter& painter) {
    // The shadow takes the joined shape, so overlapping parts cast one shadow instead of darkening
    // each other, and it is painted first to lie beneath them all.
    painter.Shadow([](Vector2 p) { return Flower(p); }, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.3f));
    painter.FillShaded(
        [](Vector2 p) { return std::min(Stem(p), Leaf(p)); },
        [](Vector2 p) { return Mix(Deeper(kStem, 0.25f), Lighter(kStem, 0.2f), 0.5f + 0.5f * p.x); });
    painter.FillShaded(
        [](Vector2 p) { return Fallen(p); },
        [](Vector2 p) { return Mix(kPetal, Lighter(kPetal, 0.6f), Smooth(-0.6f, -0.32f, p.x)); });
    // Every petal white at the middle, pink toward its end; the lower ring drawn first.
    for (int ring = 0; ring < 2; ++ring) {
        // Steps of two from `ring` split the petals: ring 0 takes 0, 2, 4, 6, 8 at 90, 162, 234
        // degrees and on, ring 1 the odd ones between them at 126, 198 and on.
        for (int i = ring; i < kPetals; i += 2) {
            const float deg = 36.0f * static_cast<float>(i) + 90.0f;
            painter.FillShaded([=](Vector2 p) { return Petal(p, deg); },
                               [=](Vector2 p) {
                                   // Measured from the flower's middle, not the petal's, so the
                                   // colour bands line up across the petals.
                                   const float r = (p - kHead).Magnitude();
                                   const Color c = Mix(Lighter(kPetal, 0.9f), kPetal, Smooth(0.12f, 0.5f, r));
                                   return ring == 0 ? Deeper(c, 0.08f) : c;
                               });
        }
    }
    painter.FillShaded([](Vector2 p) { return Middle(p); },
                       [](Vector2 p) { return BallShade(kYellow, p, kHead, 0.18f); });
    // Seeds on a sunflower spiral: 2.4 radians is close to the golden angle, and the square root
    // spreads them evenly over the area. The first sits about 0.027 from the middle and the last
    // about 0.142; with its radius of 0.022 that one reaches 0.164, still inside the 0.18 disc.
    for (int i = 0; i < 14; ++i) {
        const float k = (static_cast<float>(i) + 0.5f) / 14.0f;
        const float a = static_cast<float>(i) * 2.4f;
        const Vector2 at = kHead + Vector2(std::cos(a), std::sin(a)) * (0.145f * std::sqrt(k));
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - at, 0.022f); }, Deeper(kOrange, 0.1f));
    }
    Glint(painter, kHead + Vector2(-0.07f, 0.08f), 0.04f, 0.7f);
}

}  // namespace Game_28
