/*
 * Draws a white panel with a lip and a grid of round buttons in six colours, one of them pushed
 * in. The silhouette and the body are built from the same Panel function and kLip, so outline and
 * paint keep in step. Later fills cover earlier ones, so a button is laid down as grey surround,
 * side, shaded cap, then glint.
 */
#include "toys/Game_74/TilePicture.h"

#include <array>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_74 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kLip = 0.07f;

float Panel(Vector2 p) {
    return Sdf::RoundBox(p, {0.66f, 0.78f}, 0.2f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return LippedSilhouette(Panel, kLip, p);
}

void PaintTile(SdfPainter& painter) {
    LippedBody(painter, Panel, kLip, Color(1.0f, 1.0f, 1.0f), Color(0.86f, 0.86f, 0.92f));
    const std::array<Color, 6> colours = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    int k = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c, ++k) {
            // Two columns by three rows, lifted by kLip. The pressed button, k = 3, is row 1,
            // column 1: x = -0.28 + 0.56 = 0.28 and y = 0.46 - 0.44 + 0.07 = 0.09.
            const Vector2 centre(-0.28f + 0.56f * static_cast<float>(c),
                                 0.46f - 0.44f * static_cast<float>(r) + kLip);
            const bool pressed = k == 3;
            const float radius = 0.17f;
            painter.Fill([=](Vector2 p) { return Sdf::Circle(p - centre, radius + 0.04f); },
                         Color(0.8f, 0.8f, 0.86f));
            const Vector2 cap = centre + Vector2(0, pressed ? -0.01f : 0.02f);
            // The darker disc, 0.04 below the cap, shows as the side of a raised button; a pressed
            // one has sunk too far to show it.
            if (!pressed) {
                painter.Fill([=](Vector2 p) { return Sdf::Circle(p - cap + Vector2(0, 0.04f), radius); },
                             Deeper(colours[static_cast<size_t>(k)], 0.35f));
            }
            painter.FillShaded(
                [=](Vector2 p) { return Sdf::Circle(p - cap, radius); },
                [=](Vector2 p) { return BallShade(colours[static_cast<size_t>(k)], p, cap, radius); });
            Glint(painter, cap + Vector2(-0.05f, 0.06f), radius * 0.4f, pressed ? 0.5f : 1.0f);
        }
    }
}

}  // namespace Game_74
