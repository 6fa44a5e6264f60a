/*
 * Paints a screw standing in a wooden block out of signed distance functions, which are negative
 * inside a shape. The small shape functions are shared by the silhouette and the painting, so
 * moving a part changes both. Painting runs from back to front: block, grain, hole, the screw's
 * shadow, shank, thread, head, cross and glint, and a change of order would hide parts.
 */
#include "toys/Game_78/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_78 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Color kZinc(0.56f, 0.72f, 0.98f);
const Color kWood(0.98f, 0.72f, 0.38f);

float Block(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, -0.5f), {0.78f, 0.28f}, 0.06f);
}
float Shank(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, -0.02f), {0.13f, 0.34f}, 0.02f);
}
// The thread's crests, slanting across the shank.
float Thread(Vector2 p) {
    const Vector2 q = p - Vector2(0.0f, -0.02f);
    // Repeats a band every 0.14 along the shank: the value is negative within 0.022 of the middle
    // of a period, giving crests 0.044 high. The 0.18 slants them, and adding 10 keeps the
    // argument of fmod positive, since its result takes the sign of the first operand.
    const float crest = std::fabs(std::fmod(q.y - 0.18f * q.x + 10.0f, 0.14f) - 0.07f) - 0.022f;
    // The larger distance is the overlap of both shapes, which cuts the crests off at 0.17 to
    // either side, 0.04 beyond the shank.
    return std::max(Sdf::RoundBox(q, {0.17f, 0.34f}, 0.03f), crest);
}
float Head(Vector2 p) {
    return Sdf::Ellipse(p - Vector2(0.0f, 0.42f), {0.42f, 0.14f});
}
float Screw(Vector2 p) {
    return std::min({Shank(p), Thread(p), Head(p)});
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Block(p), Screw(p));
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow([](Vector2 p) { return Block(p); }, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    painter.FillShaded([](Vector2 p) { return Block(p); },
                       [](Vector2 p) {
                           // Darker at the foot and lighter at the top: the weight is 0.5 at the
                           // block's middle, y = -0.5, and about 1 near its upper edge.
                           return Mix(Deeper(kWood, 0.25f), Lighter(kWood, 0.2f), 0.5f + (p.y + 0.5f) * 2.0f);
                       });
    // Grain.
    painter.Fill(
        [](Vector2 p) {
            // Negative where the sine is below 0.9 in size, so the darker colour fills broad wavy
            // bands and leaves thin light streaks.
            const float grain = std::fabs(std::sin(p.y * 60.0f + 2.0f * std::sin(p.x * 5.0f))) - 0.9f;
            // Adding 0.02 keeps the grain off the block's edge. Dividing by 60 undoes the stretch
            // of p.y inside the sine, bringing the value near a real distance.
            return std::max(Block(p) + 0.02f, grain / 60.0f);
        },
        WithAlpha(Deeper(kWood, 0.3f), 0.5f));
    // The hole's dark rim where the screw goes in.
    painter.Fill(
        [](Vector2 p) {
            // The ellipse's lower edge, -0.3 - 0.06 = -0.36, meets the shank's lower end, -0.02 -
            // 0.34, so the screw seems to enter the hole.
            return Sdf::Ellipse(p - Vector2(0.0f, -0.3f), {0.24f, 0.06f});
        },
        Deeper(kWood, 0.55f));
    painter.Shadow([](Vector2 p) { return Screw(p); }, {0.03f, -0.04f}, 0.05f, WithAlpha(kShade, 0.3f));
    // The weight runs from 0.5 - 0.39 = 0.11 at the left edge to 0.89 at the right, which makes
    // the flat shape look round.
    painter.FillShaded(
        [](Vector2 p) { return Shank(p); },
        [](Vector2 p) { return Mix(Deeper(kZinc, 0.35f), Lighter(kZinc, 0.4f), 0.5f + p.x * 3.0f); });
    painter.FillShaded(
        [](Vector2 p) { return Thread(p); },
        [](Vector2 p) { return Mix(Deeper(kZinc, 0.2f), Lighter(kZinc, 0.5f), 0.5f + p.x * 2.5f); });
    painter.FillShaded([](Vector2 p) { return Head(p); },
                       [](Vector2 p) {
                           return BallShade(kZinc, p, {0.0f, 0.42f}, 0.42f);
                       });
    // The cross.
    painter.Fill(
        [](Vector2 p) {
            const Vector2 q = p - Vector2(0.0f, 0.43f);
            // The smaller distance joins the two bars. The upright one is shorter and thicker, as
            // a cross looks on a head seen at a slant.
            return std::min(Sdf::RoundBox(q, {0.2f, 0.025f}, 0.01f), Sdf::RoundBox(q, {0.04f, 0.08f}, 0.01f));
        },
        Color(0.24f, 0.26f, 0.3f));
    Glint(painter, {-0.16f, 0.48f}, 0.06f, 0.8f);
}

}  // namespace Game_78
