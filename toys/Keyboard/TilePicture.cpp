/*
 * Draws the tile as signed distance shapes, all measured in the board's own turned frame, so the
 * layers stay aligned whatever the tilt. The silhouette and the painted case share one distance
 * function and so have the same outline. Painting runs from back to front: shadow, case, plate,
 * caps, then legends, and a later layer covers the earlier ones.
 */
#include "toys/Keyboard/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Keyboard {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kTurn = 12.0f;
constexpr float kKey = 0.35f;

// Carries a tile point into the board's frame: the centre is taken off first, then the turn is
// undone, so the shapes below can stay axis-aligned.
Vector2 Board(Vector2 p) {
    return Sdf::Rotate(p - Vector2(0.0f, -0.02f), -kTurn);
}
float Case(Vector2 p) {
    return Sdf::RoundBox(Board(p), {0.74f, 0.54f}, 0.1f);
}
// The key in column c (0..3), row r (0..2), from the top left.
Vector2 KeyCentre(int c, int r) {
    // Centres lie 0.35 apart around the board's middle: columns at x = -0.525, -0.175, 0.175 and
    // 0.525, rows at y = 0.35, 0 and -0.35. With caps 0.28 wide that leaves gaps of 0.07.
    return {-0.525f + kKey * static_cast<float>(c), 0.35f - kKey * static_cast<float>(r)};
}
bool Pressed(int c, int r) {
    return c == 2 && r == 1;
}
float Keycap(Vector2 p, int c, int r, float grow) {
    return Sdf::RoundBox(Board(p) - KeyCentre(c, r), {0.14f + grow, 0.14f + grow}, 0.05f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Case(p);
}

void PaintTile(SdfPainter& painter) {
    const Color caps[] = {Color(0.98f, 0.95f, 0.88f), Color(0.66f, 0.54f, 1.0f), Color(0.36f, 0.86f, 0.68f),
                          Color(1.0f, 0.52f, 0.66f)};
    painter.Shadow([](Vector2 p) { return Case(p); }, {0.03f, -0.06f}, 0.07f, WithAlpha(kShade, 0.4f));
    painter.FillShaded([](Vector2 p) { return Case(p); },
                       [](Vector2 p) {
                           return Mix(Color(0.16f, 0.16f, 0.2f), Color(0.42f, 0.43f, 0.5f),
                                      0.5f + 0.5f * Board(p).y);
                       });
    painter.Fill(
        [](Vector2 p) {
            return Sdf::RoundBox(Board(p), {0.68f, 0.48f}, 0.07f);
        },
        Color(0.12f, 0.12f, 0.15f));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The first test puts entry 1 on a diagonal: (0,0), (1,1) and (2,2), as in 1 + 1 * 3 =
            // 4. The bottom right cap takes entry 2.
            const Color base = caps[(c + r * 3) % 4 == 0 ? 1
                                                         : (r == 2 && c == 3   ? 2
                                                            : (c + r) % 5 == 0 ? 3
                                                                               : 0)];
            const bool down = Pressed(c, r);
            // A cap has a skirt and a lighter top; the pressed one sits lower and smaller.
            painter.Fill([=](Vector2 p) { return Keycap(p, c, r, down ? -0.02f : 0.0f); },
                         Deeper(base, 0.25f));
            painter.FillShaded(
                [=](Vector2 p) {
                    const Vector2 lift = down ? Vector2(0.0f, -0.01f) : Vector2(0.0f, 0.025f);
                    return Sdf::RoundBox(Board(p) - KeyCentre(c, r) - lift, {0.105f, 0.105f}, 0.045f);
                },
                [=](Vector2 p) {
                    // Brightens towards the cap's upper edge. On a raised cap the top spans y from
                    // -0.08 to 0.13 about the key's centre, which gives a mix of 0.34 to 0.76.
                    return Mix(base, Lighter(base, 0.4f), 0.5f + 2.0f * (Board(p) - KeyCentre(c, r)).y);
                });
        }
    }
    // Legends: a letter's bar on a few caps.
    for (const auto& [c, r] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{3, 1}, std::pair{1, 2}}) {
        // The offset of 0.03 nearly matches the 0.025 lift of a raised top, so the mark sits close
        // to its middle; the pressed key is not in the list.
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::RoundBox(Board(p) - KeyCentre(c, r) - Vector2(0.0f, 0.03f), {0.045f, 0.045f},
                                     0.02f);
            },
            Color(0.32f, 0.28f, 0.45f));
    }
}

}  // namespace Keyboard
