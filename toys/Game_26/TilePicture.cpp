/*
 * Draws a plate split in three from signed distances, where a value below zero is inside. Shard
 * gives one piece's outline, Plate joins the three for TileSilhouette, and PaintTile colours them
 * one by one, with bands that FromMiddle measures from each piece's own shifted centre. The push
 * of 0.09 is written out at each use and has to stay the same, or the bands slide off their
 * pieces.
 */
#include "toys/Game_26/TilePicture.h"

#include <array>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_26 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr Color kCobalt{0.18f, 0.32f, 0.78f};

// The plate's three shards: a wedge each (between two angles), pushed out along its middle.
float Shard(Vector2 p, float a0, float a1, float push) {
    const float mid = 0.5f * (a0 + a1);
    const Vector2 q = p - Vector2(std::cos(mid), std::sin(mid)) * push;
    const float a = std::atan2(q.y, q.x);
    // atan2 answers within -pi to pi while the shards' angles run up to 5.72, so the difference is
    // wrapped. On the middle of the third shard (4.885) atan2 reads -1.398, and the difference of
    // -6.283 wraps to 0.
    float da = a - mid;
    while (da > kPi) da -= 2 * kPi;
    while (da < -kPi) da += 2 * kPi;
    const float half = 0.5f * (a1 - a0);
    const float r = std::sqrt(q.x * q.x + q.y * q.y);
    // Angle past the wedge's side times the radius, an arc length, so the edge scales like a
    // distance instead of an angle.
    const float wedge = (std::fabs(da) - half) * r;
    return Sdf::Intersect(Sdf::Circle(q, 0.66f), wedge);
}

// Distance from the middle of the plate a shard was part of, before it flew off.
float FromMiddle(Vector2 p, float a0, float a1, float push) {
    const float mid = 0.5f * (a0 + a1);
    return Sdf::Length(p - Vector2(std::cos(mid), std::sin(mid)) * push);
}

const std::array<std::array<float, 2>, 3> kShards = {{{-0.5f, 1.6f}, {1.75f, 3.9f}, {4.05f, 5.72f}}};

float Plate(Vector2 p) {
    float d = 1e9f;
    for (const auto& s : kShards) d = Sdf::Union(d, Shard(p, s[0], s[1], 0.09f));
    return d;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    float d = Plate(p);
    const std::array<Vector2, 3> chips = {{{0.78f, 0.62f}, {-0.8f, 0.55f}, {0.7f, -0.72f}}};
    for (const Vector2& c : chips) d = Sdf::Union(d, Sdf::Circle(p - c, 0.07f));
    return d;
}

void PaintTile(SdfPainter& painter) {
    for (const auto& s : kShards) {
        const float a0 = s[0], a1 = s[1];
        painter.FillShaded([a0, a1](Vector2 p) { return Shard(p, a0, a1, 0.09f); },
                           [](Vector2 p) {
                               return BallShade(Color(0.98f, 0.97f, 0.94f), p, {-0.2f, 0.25f}, 1.0f);
                           });
        // The well's soft edge, the gold line and the painted rim.
        auto shard = [a0, a1](Vector2 p) { return Shard(p, a0, a1, 0.09f); };
        auto r = [a0, a1](Vector2 p) { return FromMiddle(p, a0, a1, 0.09f); };
        painter.Fill([=](Vector2 p) { return Sdf::Intersect(shard(p), std::fabs(r(p) - 0.4f) - 0.01f); },
                     Color(0.86f, 0.86f, 0.84f));
        painter.Fill([=](Vector2 p) { return Sdf::Intersect(shard(p), std::fabs(r(p) - 0.51f) - 0.014f); },
                     Color(0.92f, 0.74f, 0.3f));
        // Below zero past 0.58 from the centre; with the piece ending at 0.66 the rim is 0.08
        // wide.
        painter.Fill([=](Vector2 p) { return Sdf::Intersect(shard(p), 0.58f - r(p)); }, kCobalt);
    }
    // The same spots as in TileSilhouette: a chip moved in one list has to move in the other.
    const std::array<Vector2, 3> chips = {{{0.78f, 0.62f}, {-0.8f, 0.55f}, {0.7f, -0.72f}}};
    for (const Vector2& c : chips)
        painter.Fill([c](Vector2 p) { return Sdf::Circle(p - c, 0.07f); }, kCobalt);
    Glint(painter, {-0.3f, 0.35f}, 0.14f, 0.8f);
}

}  // namespace Game_26
