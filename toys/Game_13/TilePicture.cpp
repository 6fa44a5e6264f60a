/*
 * Draws the tile from signed distance functions, where a shape is a distance from the point p and
 * shapes are joined by union. Small helpers make the rays and tips of a burst, and named parts fix
 * their places and sizes. The silhouette joins those same parts and also casts the shadow, so
 * moving a part moves both.
 */
#include "toys/Game_13/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_13 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// A burst: rays out from its middle, each ending in a round star.
float Rays(Vector2 p, Vector2 centre, float inner, float outer, int count, float width, float phase) {
    // Starts farther away than any shape, so the first union replaces it.
    float d = 1e9f;
    for (int i = 0; i < count; ++i) {
        const float a = phase + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        const Vector2 dir(std::cos(a), std::sin(a));
        d = Sdf::Union(d, Sdf::Segment(p, centre + dir * inner, centre + dir * outer, width));
    }
    return d;
}

float Tips(Vector2 p, Vector2 centre, float at, int count, float radius, float phase) {
    float d = 1e9f;
    for (int i = 0; i < count; ++i) {
        const float a = phase + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        d = Sdf::Union(d, Sdf::Circle(p - centre - Vector2(std::cos(a), std::sin(a)) * at, radius));
    }
    return d;
}

const Vector2 kBig(-0.12f, 0.2f);
const Vector2 kSmall(0.46f, -0.3f);

float Big(Vector2 p) {
    // Rays and tips share a count and phase, so each star sits on its ray. The rays end at 0.5 and
    // the stars, 0.06 in radius at 0.56, begin there.
    return Sdf::Union(Rays(p, kBig, 0.14f, 0.5f, 12, 0.035f, 0.1f), Tips(p, kBig, 0.56f, 12, 0.06f, 0.1f));
}
float Small(Vector2 p) {
    return Sdf::Union(Rays(p, kSmall, 0.08f, 0.26f, 10, 0.025f, 0.3f),
                      Tips(p, kSmall, 0.3f, 10, 0.04f, 0.3f));
}
float Sparkler(Vector2 p) {
    return Sdf::Segment(p, {-0.55f, -0.35f}, {-0.3f, -0.8f}, 0.025f);
}
float Fizz(Vector2 p) {
    // The centre repeats the sparkler's upper end, so the two must move together.
    return Sdf::Union(Rays(p, {-0.55f, -0.35f}, 0.04f, 0.16f, 8, 0.018f, 0.2f),
                      Sdf::Circle(p - Vector2(-0.55f, -0.35f), 0.06f));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Sdf::Union(Big(p), Small(p)), Sdf::Union(Sparkler(p), Fizz(p)));
}

void PaintTile(SdfPainter& painter) {
    // Later fills cover earlier ones, so the shadow goes first and the white core last.
    painter.Shadow([](Vector2 p) { return TileSilhouette(p); }, {0.02f, -0.04f}, 0.05f,
                   WithAlpha(kShade, 0.35f));
    painter.FillShaded(
        [](Vector2 p) { return Big(p); },
        [](Vector2 p) { return Mix(kYellow, kPink, Smooth(0.1f, 0.5f, (p - kBig).Magnitude())); });
    painter.FillShaded(
        [](Vector2 p) { return Small(p); },
        [](Vector2 p) { return Mix(Color(1, 1, 1), kYellow, Smooth(0.0f, 0.3f, (p - kSmall).Magnitude())); });
    painter.Fill([](Vector2 p) { return Sparkler(p); }, Color(0.55f, 0.55f, 0.6f));
    painter.Fill([](Vector2 p) { return Fizz(p); }, kOrange);
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - kBig, 0.07f); }, Color(1, 1, 1));
}

}  // namespace Game_13
