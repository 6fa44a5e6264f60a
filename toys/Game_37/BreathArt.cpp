/*
 * Paints two soft white pictures from signed-distance shapes and hands them out as shared sprites.
 * Each getter makes its sprite on the first call and returns that same one afterwards. Picture
 * joins the two halves: it wraps a paint function in a callback that rasterises at the pixel
 * density it is given.
 */
#include "toys/Game_37/BreathArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace Game_37::BreathArt {

namespace {

using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

std::shared_ptr<tb::UiSprite> Picture(const std::string& name, void (*paint)(SdfPainter&)) {
    return tb::UiSprite::Procedural(name, {1, 1}, {}, [paint, name](float ppu) {
        // The density is taken as the side in pixels, rounded and held to 16..1024: 3.2 gives 16
        // and 5000 gives 1024.
        const int px = std::clamp(static_cast<int>(std::lround(ppu)), 16, 1024);
        SdfPainter painter(px, px, 1.0f);
        paint(painter);
        return painter.Finish(name, Color(1, 1, 1, 0));
    });
}

void PaintDisc(SdfPainter& painter) {
    auto disc = [](Vector2 p) { return Sdf::Circle(p, 0.64f); };
    auto halo = [](Vector2 p) { return Sdf::Annular(Sdf::Circle(p, kHaloRadius), 0.012f); };
    // The glow spilling round the disc and the halo's own soft light.
    painter.Shadow(disc, {}, 0.16f, Color(1, 1, 1, 0.42f));
    painter.Shadow(halo, {}, 0.05f, Color(1, 1, 1, 0.5f));
    painter.Fill(halo, Color(1, 1, 1, 0.85f));
    // Bright at the heart, a pale aqua toward the rim, a touch of light from the upper left.
    painter.FillShaded(disc, [](Vector2 p) {
        // 0 at the centre and 1 at the rim. Squaring it below keeps the heart white for longer:
        // halfway out, only a quarter of the rim colour is mixed in.
        const float r = std::min(Sdf::Length(p) / 0.64f, 1.0f);
        // 1 at (-0.5, 0.5), 0.5 at the centre and 0 at (0.5, -0.5).
        const float lit = std::clamp(0.5f - 0.5f * (p.x - p.y), 0.0f, 1.0f);
        const Color heart(1.0f, 1.0f, 1.0f, 0.96f), rim(0.70f, 0.93f, 0.94f, 0.92f);
        Color c = Color::Lerp(heart, rim, r * r);
        // Fades out with 1 - r, so the rim keeps its colour; passing c.a leaves the alpha as it
        // was.
        c = Color::Lerp(c, Color(1, 1, 1, c.a), 0.25f * lit * (1.0f - r));
        return c;
    });
    painter.Fill([](Vector2 p) { return Sdf::Annular(Sdf::Circle(p, 0.62f), 0.012f); },
                 Color(1.0f, 1.0f, 1.0f, 0.7f));
}

void PaintGuide(SdfPainter& painter) {
    // Forty dots round a circle.
    painter.Fill(
        [](Vector2 p) {
            const float a = std::atan2(p.y, p.x);
            const float step = 2.0f * 3.14159265f / 40.0f;
            // Snaps the angle to the nearest of the dots, 9 degrees apart, so one distance stands
            // for forty: a point at 20 degrees measures to the dot at 18.
            const float nearest = std::round(a / step) * step;
            const Vector2 dot(kGuideRadius * std::cos(nearest), kGuideRadius * std::sin(nearest));
            return Sdf::Circle(p - dot, 0.011f);
        },
        Color(1, 1, 1, 0.55f));
}

}  // namespace

std::shared_ptr<tb::UiSprite> GlowDisc() {
    static const auto sprite = Picture("breath disc", PaintDisc);
    return sprite;
}

std::shared_ptr<tb::UiSprite> GuideRing() {
    static const auto sprite = Picture("breath guide ring", PaintGuide);
    return sprite;
}

}  // namespace Game_37::BreathArt
