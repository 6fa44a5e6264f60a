/*
 * Draws the toy's tile from signed distance functions, negative inside a shape, where `max`
 * intersects shapes and `min` joins them. `EdgeX` sets how far the zip is open at a height, and
 * the tapes, teeth, lining and seams all follow it, so they part together. `PaintTile` lays the
 * shapes from back to front; `TileSilhouette` is the union of the main ones.
 */
#include "toys/Game_72/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_72 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Color kDenim(0.26f, 0.44f, 0.82f);
const Color kBrass(1.0f, 0.76f, 0.26f);
constexpr float kPullY = -0.1f;

// Where a tape's inner edge is at a height: together below the pull, parting above it.
float EdgeX(float y) {
    // The square root opens the zip quickly just above the pull and then more gently: 0.04 at y =
    // −0.1, about 0.25 at 0.35, and 0.34 from 0.8 up.
    const float t = std::clamp((y - kPullY) / 0.9f, 0.0f, 1.0f);
    return 0.04f + 0.3f * std::sqrt(t);
}
float Tape(Vector2 p, float side) {
    // Mirrors the left side onto the right, so one formula serves both tapes.
    const float x = p.x * side;
    const float inner = x - EdgeX(p.y);
    const float body = std::max({-inner, inner - 0.3f, std::fabs(p.y) - 0.84f});
    return body;
}
float Teeth(Vector2 p, float side) {
    const float x = p.x * side;
    // Half of the 0.12 pitch, so the left teeth fall in the gaps of the right ones.
    const float row = side > 0 ? 0.0f : 0.06f;
    // Adding 10 keeps the value positive over the tile, as `fmod` would return negative remainders
    // below zero. The result runs from −0.06 to 0.06 about a tooth's middle.
    const float cell = std::fmod(p.y + 10.0f + row, 0.12f) - 0.06f;
    // A tooth reaches from 0.08 inside the tape's edge to 0.04 outside. Below the pull the edge is
    // at 0.04, so the teeth cross the middle and mesh.
    const float tooth = std::max(std::fabs(cell) - 0.03f, std::fabs(x - EdgeX(p.y) + 0.02f) - 0.06f);
    return std::max(tooth, std::fabs(p.y) - 0.8f);
}
// The jacket front the zip is sewn into, its lining showing where the zip is open.
float Jacket(Vector2 p) {
    return Sdf::RoundBox(p, {0.74f, 0.84f}, 0.12f);
}
float Lining(Vector2 p) {
    return std::max(std::fabs(p.x) - EdgeX(p.y) + 0.01f, std::max(kPullY - p.y, p.y - 0.84f));
}
float Slider(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, kPullY + 0.02f), {0.14f, 0.12f}, 0.05f);
}
float Tab(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, kPullY - 0.27f), {0.07f, 0.17f}, 0.05f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    // A new shape that reaches past the jacket has to be added here too, or the silhouette will
    // not cover it.
    return std::min(
        {Jacket(p), Tape(p, -1.0f), Tape(p, 1.0f), Teeth(p, -1.0f), Teeth(p, 1.0f), Slider(p), Tab(p)});
}

void PaintTile(SdfPainter& painter) {
    const Color tan(0.86f, 0.64f, 0.38f);
    painter.Shadow([](Vector2 p) { return Jacket(p); }, {0.03f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(
        [](Vector2 p) { return Jacket(p); },
        [tan](Vector2 p) { return Mix(Deeper(tan, 0.2f), Lighter(tan, 0.15f), 0.5f + p.y * 0.5f); });
    // Cut by the jacket so the red does not spill past its rounded corners.
    painter.Fill([](Vector2 p) { return std::max(Lining(p), Jacket(p)); }, Color(0.78f, 0.18f, 0.2f));
    for (const float side : {-1.0f, 1.0f}) {
        painter.Shadow([side](Vector2 p) { return Tape(p, side); }, {0.03f, -0.05f}, 0.05f,
                       WithAlpha(kShade, 0.3f));
        painter.FillShaded(
            [side](Vector2 p) { return Tape(p, side); },
            [](Vector2 p) { return Mix(Deeper(kDenim, 0.25f), Lighter(kDenim, 0.15f), 0.5f + p.y * 0.6f); });
        // A seam of pale stitches down the outer half.
        painter.Fill(
            [side](Vector2 p) {
                const float x = p.x * side - EdgeX(p.y) - 0.2f;
                // Dashes 0.044 long, repeating every 0.08.
                const float dash = std::fabs(std::fmod(p.y + 10.0f, 0.08f) - 0.04f) - 0.022f;
                return std::max({std::fabs(x) - 0.008f, dash, std::fabs(p.y) - 0.78f});
            },
            Color(0.98f, 0.86f, 0.52f));
        painter.FillShaded(
            [side](Vector2 p) { return Teeth(p, side); },
            [](Vector2 p) { return Mix(Deeper(kBrass, 0.2f), Lighter(kBrass, 0.3f), 0.5f + p.x * 4.0f); });
    }
    // Joined into one shape, so the slider casts no shadow on its own tab.
    painter.Shadow([](Vector2 p) { return std::min(Slider(p), Tab(p)); }, {0.03f, -0.04f}, 0.04f,
                   WithAlpha(kShade, 0.35f));
    painter.FillShaded(
        [](Vector2 p) { return Tab(p); },
        [](Vector2 p) { return Mix(Deeper(kBrass, 0.3f), Lighter(kBrass, 0.2f), 0.5f + p.x * 3.0f); });
    painter.Fill(
        [](Vector2 p) {
            return Sdf::RoundBox(p - Vector2(0.0f, kPullY - 0.33f), {0.025f, 0.07f}, 0.02f);
        },
        Deeper(kBrass, 0.5f));
    painter.FillShaded([](Vector2 p) { return Slider(p); },
                       [](Vector2 p) {
                           return BallShade(kBrass, p, {0.0f, kPullY + 0.02f}, 0.16f);
                       });
    Glint(painter, {-0.05f, kPullY + 0.07f}, 0.04f, 0.8f);
}

}  // namespace Game_72
