/*
 * Draws the tile from signed distance functions: a sticky note with a scribble, and a slanted pen
 * on top. The note and scribble are described in tile coordinates and the pen's parts in the pen's
 * own upright frame, so callers pass a tile point through Along before asking Barrel, Nose,
 * Plunger, Clip or Chrome. TileSilhouette joins the note and the whole pen. PaintTile works from
 * back to front, and its order decides which part covers which.
 */
#include "toys/Game_36/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_36 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// The pen lies along its own y axis, point down, turned so it runs corner to corner.
constexpr float kTurn = -38.0f;

// Drawn slim in its own frame and widened to the tile.
Vector2 Along(Vector2 p) {
    // Moves the point the opposite way to the pen: the offset is taken off and the turn undone,
    // then each axis is divided by its own factor. The barrel's width of 0.3 in this frame is
    // therefore 0.375 on the tile, while its length grows by only a twentieth.
    const Vector2 q = Sdf::Rotate(p - Vector2(0.1f, 0.06f), -kTurn);
    return {q.x / 1.25f, q.y / 1.05f};
}

float Barrel(Vector2 q) {
    return Sdf::RoundBox(q - Vector2(0, 0.12f), {0.15f, 0.6f}, 0.12f);
}
float Nose(Vector2 q) {
    return Sdf::Triangle(q, {-0.14f, -0.5f}, {0.14f, -0.5f}, {0.0f, -0.82f});
}
float Plunger(Vector2 q) {
    return Sdf::RoundBox(q - Vector2(0, 0.8f), {0.08f, 0.12f}, 0.05f);
}
float Clip(Vector2 q) {
    // A strip beside the barrel and a short bar near its top that ties the two together.
    return Sdf::Union(Sdf::RoundBox(q - Vector2(0.17f, 0.42f), {0.04f, 0.3f}, 0.035f),
                      Sdf::RoundBox(q - Vector2(0.09f, 0.69f), {0.1f, 0.04f}, 0.03f));
}
// A sticky note behind the pen, with a loop of the pen's ink on it.
float Note(Vector2 p) {
    return Sdf::RoundBox(Sdf::Rotate(p - Vector2(-0.12f, -0.08f), 8.0f), {0.6f, 0.6f}, 0.08f);
}
float Scribble(Vector2 p) {
    // Larger than any distance on the tile, so the first segment replaces it.
    float d = 1e9f;
    Vector2 last(-0.58f, -0.42f);
    for (int i = 1; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        // A circle of radius 0.09 whose centre drifts 0.5 to the right; 25 radians make about four
        // loops. The line starts from the first loop's centre, as last is set without the circle's
        // offset.
        const Vector2 next(-0.58f + 0.5f * t + 0.09f * std::cos(t * 25.0f),
                           -0.42f + 0.05f * t + 0.09f * std::sin(t * 25.0f));
        d = std::min(d, Sdf::Segment(p, last, next, 0.016f));
        last = next;
    }
    return d;
}

float Pen(Vector2 q) {
    return Sdf::Union(Sdf::Union(Barrel(q), Nose(q)), Sdf::Union(Plunger(q), Clip(q)));
}

Color Chrome(Vector2 q, float x0) {
    // A ramp across the part, centred on x0 and 0.25 wide: white up to x0 - 0.125, grey from x0 +
    // 0.125, and 0.75 of the way to grey at x0 + 0.0625.
    return Mix(Color(1, 1, 1), Color(0.55f, 0.58f, 0.66f), std::clamp(0.5f + (q.x - x0) * 4.0f, 0.0f, 1.0f));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Note(p), Pen(Along(p)));
}

void PaintTile(SdfPainter& painter) {
    const Color blue(0.16f, 0.40f, 0.96f);
    painter.Shadow([](Vector2 p) { return Note(p); }, {0.02f, -0.04f}, 0.05f, WithAlpha(kShade, 0.3f));
    painter.FillShaded([](Vector2 p) { return Note(p); },
                       [](Vector2 p) { return Mix(Color(1.0f, 0.86f, 0.36f), kYellow, 0.5f + 0.4f * p.y); });
    painter.Fill([](Vector2 p) { return Scribble(p); }, Color(0.14f, 0.3f, 0.85f));
    // Cast by the whole pen as one shape, so its parts throw no shadows on each other. It comes
    // after the scribble in order to darken that too.
    painter.Shadow([](Vector2 p) { return Pen(Along(p)); }, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    painter.FillShaded([](Vector2 p) { return Nose(Along(p)); },
                       [](Vector2 p) { return Chrome(Along(p), 0.0f); });
    painter.FillShaded([](Vector2 p) { return Plunger(Along(p)); },
                       [](Vector2 p) { return Chrome(Along(p), 0.0f); });
    // Painted after the plunger to hide its lower end: the plunger starts at 0.68 and the barrel
    // reaches up to 0.72.
    painter.FillShaded([](Vector2 p) { return Barrel(Along(p)); },
                       [=](Vector2 p) {
                           const float side = std::clamp(Along(p).x / 0.15f, -1.0f, 1.0f);
                           // side is -1 at the left edge and 1 at the right, so only one of the
                           // two changes acts at a time: at -0.5 the blue is lightened by 0.15 and
                           // deepened by 0.
                           return Deeper(Lighter(blue, 0.3f * std::max(0.0f, -side)),
                                         0.3f * std::max(0.0f, side));
                       });
    // The clear grip over the lower barrel, with the ink showing through.
    painter.Fill(
        [](Vector2 p) {
            return Sdf::RoundBox(Along(p) - Vector2(0, -0.3f), {0.16f, 0.2f}, 0.06f);
        },
        Color(0.86f, 0.93f, 1.0f, 0.85f));
    // The ink goes over the grip, not under it, because the grip's alpha of 0.85 would hide most
    // of it.
    painter.Fill(
        [](Vector2 p) {
            return Sdf::RoundBox(Along(p) - Vector2(0, -0.3f), {0.04f, 0.21f}, 0.02f);
        },
        Color(0.12f, 0.26f, 0.78f));
    for (int i = 0; i < 4; ++i) {
        // Rings at -0.44, -0.35, -0.26 and -0.17, all within the grip's span of -0.5 to -0.1.
        const float y = -0.44f + 0.09f * static_cast<float>(i);
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::RoundBox(Along(p) - Vector2(0, y), {0.16f, 0.008f}, 0.008f);
            },
            Color(0.72f, 0.82f, 0.95f));
    }
    // Painted after the barrel it lies on, with the chrome ramp centred at 0.15, close to the
    // strip's own 0.17.
    painter.FillShaded([](Vector2 p) { return Clip(Along(p)); },
                       [](Vector2 p) { return Chrome(Along(p), 0.15f); });
    // The position is wanted in tile coordinates, so it is turned by kTurn, the reverse of the
    // rotation in Along.
    Glint(painter, Sdf::Rotate(Vector2(-0.07f, 0.4f), kTurn), 0.06f, 0.8f);
}

}  // namespace Game_36
