/*
 * Paints the tile from back to front: shadow, shaded panel, moon and star, then the faders. The
 * silhouette and the painted panel use the same distance function, so the outline and the picture
 * cannot drift apart.
 */
#include "toys/Game_16/TilePicture.h"

#include <array>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_16 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

float Panel(Vector2 p) {
    return Sdf::RoundBox(p, {0.8f, 0.74f}, 0.2f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Panel(p);
}

void PaintTile(SdfPainter& painter) {
    const Color night(0.12f, 0.16f, 0.38f);
    painter.Shadow(Panel, {0.02f, -0.05f}, 0.06f, WithAlpha(kShade, 0.4f));
    // The blend follows height: about 0.13 at the panel's foot (y -0.74) and 0.87 at its top, so
    // the blue goes from deeper to lighter.
    painter.FillShaded(
        Panel, [=](Vector2 p) { return Mix(Deeper(night, 0.3f), Lighter(night, 0.12f), 0.5f + 0.5f * p.y); });
    // The moon and a star over the sliders.
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Moon(Sdf::Rotate(p - Vector2(0.42f, 0.44f), 30.0f), 0.07f, 0.16f, 0.13f);
        },
        Color(1.0f, 0.93f, 0.66f));
    painter.Fill([](Vector2 p) { return Sdf::Star5(p - Vector2(0.12f, 0.52f), 0.06f, 0.45f); },
                 Color(1.0f, 0.93f, 0.66f));
    // Four vertical faders, each at its own level.
    const std::array<Color, 4> colours = {kBlue, kOrange, kGreen, kPurple};
    const std::array<float, 4> levels = {0.55f, 0.1f, 0.35f, -0.15f};
    for (int i = 0; i < 4; ++i) {
        // Puts the faders at x -0.5, -0.2, 0.1 and 0.4.
        const float x = -0.5f + 0.3f * static_cast<float>(i);
        const float level = levels[static_cast<size_t>(i)];
        const Color c = colours[static_cast<size_t>(i)];
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::RoundBox(p - Vector2(x, -0.08f), {0.04f, 0.5f}, 0.04f);
            },
            Color(1, 1, 1, 0.18f));
        painter.Fill(
            [=](Vector2 p) {
                // The coloured bar starts at the foot of the pale track, -0.58, and ends at the
                // level: 0.1 gives a centre of -0.24 and a half height of 0.34. A level has to
                // stay above the foot, or the height turns negative.
                const float top = level, bottom = -0.58f;
                return Sdf::RoundBox(p - Vector2(x, (top + bottom) * 0.5f), {0.04f, (top - bottom) * 0.5f},
                                     0.04f);
            },
            c);
        // Painted after the bar and wider than it, so the knob covers the bar's end.
        painter.FillShaded(
            [=](Vector2 p) { return Sdf::Circle(p - Vector2(x, level), 0.085f); },
            [=](Vector2 p) { return BallShade(Color(1, 1, 1), p, Vector2(x, level), 0.085f); });
    }
}

}  // namespace Game_16
