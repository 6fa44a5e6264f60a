#include "toys/Game_27/TilePicture.h"

#include <array>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_27 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr Color kWalnut{0.56f, 0.30f, 0.13f};
constexpr Color kMaple{0.96f, 0.84f, 0.62f};
constexpr Color kInk{0.32f, 0.18f, 0.08f};

float Frame(Vector2 p) {
    return Sdf::RoundBox(p, {0.82f, 0.82f}, 0.12f);
}
// The tiles' places: three in their cells and one between two.
constexpr std::array<Vector2, 4> kTiles = {
    {{-0.36f, 0.36f}, {0.36f, 0.36f}, {-0.36f, -0.36f}, {0.16f, -0.36f}}};
float Tile(Vector2 p, Vector2 c) {
    return Sdf::RoundBox(p - c, {0.31f, 0.31f}, 0.07f);
}

// A bold digit as a few strokes, for the tiles' numbers.
float Digit(Vector2 p, int digit) {
    const float w = 0.035f;
    switch (digit) {
        case 1:
            return Sdf::Union(Sdf::Segment(p, {0.0f, -0.14f}, {0.0f, 0.14f}, w),
                              Sdf::Segment(p, {0.0f, 0.14f}, {-0.06f, 0.08f}, w));
        case 2:
            return Sdf::Union(Sdf::Union(Sdf::Segment(p, {-0.07f, 0.14f}, {0.07f, 0.14f}, w),
                                         Sdf::Segment(p, {0.07f, 0.14f}, {0.07f, 0.02f}, w)),
                              Sdf::Union(Sdf::Segment(p, {0.07f, 0.02f}, {-0.07f, -0.14f}, w),
                                         Sdf::Segment(p, {-0.07f, -0.14f}, {0.08f, -0.14f}, w)));
        case 3:
            return Sdf::Union(Sdf::Union(Sdf::Segment(p, {-0.07f, 0.14f}, {0.07f, 0.14f}, w),
                                         Sdf::Segment(p, {0.07f, 0.14f}, {0.07f, -0.14f}, w)),
                              Sdf::Union(Sdf::Segment(p, {-0.04f, 0.0f}, {0.07f, 0.0f}, w),
                                         Sdf::Segment(p, {-0.07f, -0.14f}, {0.07f, -0.14f}, w)));
        default:
            return Sdf::Union(Sdf::Union(Sdf::Segment(p, {-0.07f, 0.14f}, {-0.07f, 0.0f}, w),
                                         Sdf::Segment(p, {-0.07f, 0.0f}, {0.08f, 0.0f}, w)),
                              Sdf::Segment(p, {0.05f, 0.14f}, {0.05f, -0.14f}, w));
    }
}

// An arrow in the gap, the way the last tile slides.
float Arrow(Vector2 p) {
    const Vector2 q = p - Vector2(0.6f, -0.36f);
    return Sdf::Union(Sdf::Segment(q, {-0.08f, 0.0f}, {0.1f, 0.0f}, 0.035f),
                      Sdf::Union(Sdf::Segment(q, {0.1f, 0.0f}, {0.03f, 0.08f}, 0.035f),
                                 Sdf::Segment(q, {0.1f, 0.0f}, {0.03f, -0.08f}, 0.035f)));
}

void PaintBoard(SdfPainter& painter, Color frame, Color well, const std::array<Color, 4>& faces, Color ink,
                Color arrow) {
    painter.Shadow(Frame, {0.02f, -0.05f}, 0.06f, WithAlpha(kShade, 0.4f));
    painter.FillShaded(Frame,
                       [=](Vector2 p) { return Mix(Lighter(frame, 0.15f), frame, 0.5f - 0.5f * p.y); });
    painter.Fill([](Vector2 p) { return Sdf::RoundBox(p, {0.7f, 0.7f}, 0.05f); }, well);
    constexpr std::array<int, 4> kNumbers = {1, 2, 3, 4};
    for (size_t i = 0; i < kTiles.size(); ++i) {
        const Vector2 c = kTiles[i];
        const Color face = faces[i];
        painter.Shadow([=](Vector2 p) { return Tile(p, c); }, {0.015f, -0.03f}, 0.03f,
                       WithAlpha(kShade, 0.45f));
        painter.FillShaded(
            [=](Vector2 p) { return Tile(p, c); },
            [=](Vector2 p) { return Mix(Lighter(face, 0.3f), face, 0.5f - 1.4f * (p - c).y); });
        painter.Fill([=](Vector2 p) { return Digit(p - c, kNumbers[i]); }, ink);
    }
    painter.Fill(Arrow, arrow);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Frame(p);
}

void PaintTile(SdfPainter& painter) {
    PaintBoard(painter, kWalnut, Deeper(kWalnut, 0.35f), {kMaple, kMaple, kMaple, kMaple}, kInk, kGreen);
}

void PaintFlatTile(SdfPainter& painter) {
    PaintBoard(painter, Color(0.66f, 0.56f, 0.90f), Color(0.95f, 0.93f, 1.0f),
               {Color(1.00f, 0.55f, 0.62f), Color(1.00f, 0.76f, 0.38f), Color(0.50f, 0.84f, 0.54f),
                Color(0.46f, 0.70f, 1.00f)},
               Color(0.36f, 0.26f, 0.52f), kPink);
}

}  // namespace Game_27
