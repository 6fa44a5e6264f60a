/*
 * Draws the tile from signed distance functions, which are negative inside a shape. Local carries
 * a tile point into the bulb's upright frame, where the glass, base and filament are described,
 * while the shards are placed straight on the tile. TileSilhouette joins the same Glass, Base and
 * Shard functions that PaintTile fills, so a change to one of them reaches both. PaintTile works
 * from back to front, each layer covering the last.
 */
#include "toys/Game_34/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_34 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kTurn = -20.0f;
const Vector2 kGlass{-0.14f, 0.28f};
constexpr float kScale = 1.18f;

// In the bulb's own frame: the glass's middle at the origin, the base below.
Vector2 Local(Vector2 p) {
    // A shape is moved by moving the point the opposite way: the offset is taken off, the turn
    // undone and the scale divided out. A tile point 1.18 from kGlass thus lands 1 from the
    // origin.
    return Sdf::Rotate(p - kGlass, -kTurn) / kScale;
}
float Glass(Vector2 p) {
    const Vector2 q = Local(p);
    // The smooth union rounds the crease where the round glass meets its neck, which a plain union
    // would leave sharp.
    return SmoothUnion(Sdf::Circle(q, 0.46f), Sdf::RoundBox(q - Vector2(0.0f, -0.48f), {0.2f, 0.16f}, 0.05f),
                       0.15f);
}
float Base(Vector2 p) {
    const Vector2 q = Local(p);
    // Local shrinks lengths by kScale, so the distance is multiplied back into tile units: 0.1
    // here is 0.118 on the tile.
    return kScale * Sdf::Union(Sdf::RoundBox(q - Vector2(0.0f, -0.72f), {0.2f, 0.12f}, 0.03f),
                               Sdf::Circle(q - Vector2(0.0f, -0.87f), 0.07f));
}
const Vector2 kShards[] = {{0.6f, 0.56f}, {0.7f, 0.18f}, {0.56f, -0.2f}, {0.72f, -0.5f}};
float Shard(Vector2 p, int k) {
    // Each shard is turned 50 degrees further than the one before (0, 50, 100, 150) so that one
    // triangle looks like four pieces. k indexes kShards unchecked and must be 0 to 3.
    const Vector2 q = Sdf::Rotate(p - kShards[k], 50.0f * static_cast<float>(k));
    return Sdf::Triangle(q, {-0.08f, 0.06f}, {0.09f, 0.03f}, {0.0f, -0.1f});
}

}  // namespace

float TileSilhouette(Vector2 p) {
    float d = Sdf::Union(Glass(p), Base(p));
    // The count must match kShards, here and in PaintTile.
    for (int k = 0; k < 4; ++k) d = std::min(d, Shard(p, k));
    return d;
}

void PaintTile(SdfPainter& painter) {
    const Color warm(1.0f, 0.86f, 0.42f);
    painter.Shadow([](Vector2 p) { return Glass(p); }, Vector2::zero(), 0.16f, WithAlpha(warm, 0.55f));
    painter.FillShaded([](Vector2 p) { return Glass(p); },
                       [=](Vector2 p) {
                           const float t =
                               std::clamp(Sdf::Length(Local(p) - Vector2(0.0f, 0.02f)) / 0.5f, 0.0f, 1.0f);
                           // Squaring t keeps the pale middle wide: half way out, only 0.25 of the
                           // warm colour is mixed in.
                           return Mix(Color(1.0f, 0.98f, 0.85f), warm, t * t);
                       });
    // The filament and its wires.
    painter.Fill(
        [](Vector2 p) {
            const Vector2 q = Local(p);
            const float coil = Sdf::RoundBox(q - Vector2(0.0f, 0.0f), {0.15f, 0.025f}, 0.02f);
            const float left = Sdf::Segment(q, {-0.15f, 0.0f}, {-0.05f, -0.45f}, 0.012f);
            const float right = Sdf::Segment(q, {0.15f, 0.0f}, {0.05f, -0.45f}, 0.012f);
            return Sdf::Union(coil, Sdf::Union(left, right));
        },
        Color(1.0f, 0.5f, 0.12f));
    painter.FillShaded([](Vector2 p) { return Base(p); },
                       [](Vector2 p) {
                           const Vector2 q = Local(p);
                           // Stripes for the screw thread, one each 2 * pi / 70, or about 0.09,
                           // along the bulb's axis.
                           const float ridge = 0.5f + 0.5f * std::sin(q.y * 70.0f);
                           // The screw's box ends at -0.72 - 0.12 = -0.84; below that only the
                           // round contact shows, painted dark.
                           return q.y < -0.84f
                                      ? Color(0.16f, 0.16f, 0.18f)
                                      : Mix(Color(0.62f, 0.62f, 0.66f), Color(0.9f, 0.9f, 0.93f), ridge);
                       });
    Glint(painter, kGlass + Vector2(-0.24f, 0.26f), 0.09f, 0.9f);
    for (int k = 0; k < 4; ++k) {
        painter.Fill([=](Vector2 p) { return Shard(p, k); }, Color(0.78f, 0.9f, 1.0f));
        painter.Fill([=](Vector2 p) { return std::fabs(Shard(p, k)) - 0.01f; }, Color::white());
    }
}

}  // namespace Game_34
