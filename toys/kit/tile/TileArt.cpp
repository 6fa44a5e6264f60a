/*
 * Shared maths for painting tile pictures through an SdfPainter. Scalar and colour blends feed
 * BallShade, and Dome layers the results: shadow first, then the shaded disc, then the highlight
 * or ring on top. Positions are divided by the radius before shading, so the look is the same at
 * any size.
 */
#include "toys/kit/tile/TileArt.h"

#include <cmath>

namespace toykit::TileArt {

using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Color Mix(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Color Lighter(Color c, float t) {
    return Mix(c, Color(1, 1, 1, c.a), t);
}

Color Deeper(Color c, float t) {
    return Mix(c, Color(kShade.r, kShade.g, kShade.b, c.a), t);
}

Color WithAlpha(Color c, float a) {
    return Color(c.r, c.g, c.b, a);
}

// Where the distances differ by k or more this is the plain minimum. Closer than that it dips
// below both, most when they are equal: a = b = 0.1 with k = 0.2 gives h = 0.5 and 0.05. k must
// not be zero.
float SmoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

float TurnedEllipse(Vector2 p, Vector2 centre, Vector2 radii, float degrees) {
    return Sdf::Ellipse(Sdf::Rotate(p - centre, degrees), radii);
}

Color BallShade(Color base, Vector2 p, Vector2 centre, float radius) {
    const Vector2 q = (p - centre) / radius;
    // Peaks at 0.6 near the upper left and reaches zero about 1.13 radii from that point, so the
    // lightening is at most 0.45 of the way to white.
    const float light = std::clamp(0.62f - 0.55f * Sdf::Length(q - Vector2(-0.38f, 0.42f)), 0.0f, 0.6f);
    const float dark = Smooth(0.45f, 1.25f, Sdf::Length(q - Vector2(-0.25f, 0.3f)));
    return Deeper(Lighter(base, light * 0.75f), dark * 0.38f);
}

void Glint(SdfPainter& painter, Vector2 centre, float radius, float strength) {
    painter.Fill(
        [=](Vector2 p) {
            return TurnedEllipse(p, centre + Vector2(-0.4f, 0.44f) * radius, Vector2(0.3f, 0.17f) * radius,
                                 -40);
        },
        WithAlpha(kGloss, kGloss.a * strength));
}

void Dome(SdfPainter& painter, Vector2 centre, float radius, Color base, bool popped) {
    auto disc = [=](Vector2 p) { return Sdf::Circle(p - centre, radius); };
    painter.Shadow(disc, {0, -0.035f}, 0.04f, WithAlpha(kShade, 0.3f));
    if (!popped) {
        painter.FillShaded(disc, [=](Vector2 p) { return BallShade(base, p, centre, radius); });
        Glint(painter, centre, radius);
        return;
    }
    // A hollow catches the light on its lower right, the opposite of a dome.
    painter.FillShaded(disc, [=](Vector2 p) {
        const Vector2 q = (p - centre) / radius;
        // The centre gets 0.5, an even mix. The lower right rim reaches 1 and the upper left rim
        // 0.
        const float t = std::clamp(0.5f + 0.6f * Vector2::Dot(q, Vector2(0.6f, -0.7f)), 0.0f, 1.0f);
        return Mix(Deeper(base, 0.32f), Lighter(base, 0.2f), t);
    });
    painter.Fill(
        [=](Vector2 p) { return Sdf::Annular(Sdf::Circle(p - centre, radius * 0.9f), radius * 0.06f); },
        WithAlpha(Lighter(base, 0.45f), 0.7f));
}

}  // namespace toykit::TileArt
