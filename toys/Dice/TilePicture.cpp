/*
 * Draws the tile from signed distance functions, which are negative inside a shape. PaintTile lays
 * the tray first and then the dice from back to front, so a later die covers what it overlaps.
 * TileSilhouette joins the same TrayShape and DieShape the painting uses, so a change to a die's
 * constants moves picture and outline together.
 */
#include "toys/Dice/TilePicture.h"

#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Dice {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

struct Die {
    Vector2 centre;
    float turn;
    float half;
    int value;
};
constexpr Die kBack{{0.34f, 0.36f}, 20.0f, 0.26f, 1};
constexpr Die kLeft{{-0.3f, 0.02f}, -14.0f, 0.38f, 5};
constexpr Die kRight{{0.3f, -0.36f}, 16.0f, 0.34f, 3};

constexpr Color kIvory{0.99f, 0.97f, 0.92f};
constexpr Color kPip{0.16f, 0.17f, 0.27f};

// Undoes the die's place and turn, so body, pips and shading can be worked out as if it stood
// upright at the origin.
Vector2 Local(Vector2 p, const Die& d) {
    return Sdf::Rotate(p - d.centre, -d.turn);
}
float DieShape(Vector2 p, const Die& d) {
    return Sdf::RoundBox(Local(p, d), {d.half, d.half}, d.half * 0.3f);
}

// Places run from -1 to 1 and PaintDie scales them to the face; a value other than 1 or 3 gets the
// five's pattern.
std::vector<Vector2> Pips(int value) {
    switch (value) {
        case 1:
            return {{0, 0}};
        case 3:
            return {{-1, -1}, {0, 0}, {1, 1}};
        default:
            return {{-1, -1}, {-1, 1}, {0, 0}, {1, -1}, {1, 1}};
    }
}

void PaintDie(SdfPainter& painter, const Die& d) {
    painter.Shadow([=](Vector2 p) { return DieShape(p, d); }, {0.03f, -0.06f}, 0.07f,
                   WithAlpha(kShade, 0.45f));
    painter.FillShaded([=](Vector2 p) { return DieShape(p, d); },
                       [=](Vector2 p) {
                           // With the half edge as the unit, the middle of the top edge (0, 1)
                           // takes 0.35 * 0.1 = 0.035 of the darker tone, and that of the bottom
                           // edge (0, -1) takes 0.385.
                           const Vector2 q = Local(p, d) / d.half;
                           return Mix(kIvory, Color(0.86f, 0.82f, 0.74f),
                                      0.35f * (q.Magnitude() * 0.6f - q.y * 0.5f));
                       });
    const bool ace = d.value == 1;
    for (const Vector2& at : Pips(d.value)) {
        const Vector2 c = at * (d.half * 0.52f);
        const float r = d.half * (ace ? 0.3f : 0.16f);
        painter.FillShaded([=](Vector2 p) { return Sdf::Circle(Local(p, d) - c, r); },
                           [=](Vector2 p) {
                               const Color base = ace ? kRed : kPip;
                               return Mix(Deeper(base, 0.3f), base, Smooth(-r, r, (Local(p, d) - c).y));
                           });
    }
    // The glint is placed in the tile's own space, so its corner offset is turned with the die,
    // not back as in Local.
    Glint(painter, d.centre + Sdf::Rotate(Vector2(-0.6f, 0.6f) * d.half, d.turn), d.half * 0.12f, 0.7f);
}

// A corner of the walnut tray with its green felt, under the dice.
float TrayShape(Vector2 p) {
    return Sdf::RoundBox(Sdf::Rotate(p - Vector2(0.02f, -0.02f), -6.0f), {0.8f, 0.74f}, 0.12f);
}

void PaintTray(SdfPainter& painter) {
    painter.Shadow(TrayShape, {0.02f, -0.05f}, 0.06f, WithAlpha(kShade, 0.4f));
    painter.FillShaded(TrayShape, [](Vector2 p) {
        return Mix(Color(0.50f, 0.31f, 0.18f), Color(0.34f, 0.19f, 0.10f), 0.5f - 0.4f * p.y);
    });
    // Adding 0.1 to the distance shrinks the shape by that much all round, which leaves a walnut
    // rim about the felt.
    painter.FillShaded([](Vector2 p) { return TrayShape(p) + 0.1f; },
                       [](Vector2 p) {
                           return Mix(Color(0.16f, 0.55f, 0.32f), Color(0.08f, 0.36f, 0.20f),
                                      0.5f - 0.5f * p.y);
                       });
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(TrayShape(p),
                      Sdf::Union(DieShape(p, kBack), Sdf::Union(DieShape(p, kLeft), DieShape(p, kRight))));
}

void PaintTile(SdfPainter& painter) {
    PaintTray(painter);
    PaintDie(painter, kBack);
    PaintDie(painter, kLeft);
    PaintDie(painter, kRight);
}

}  // namespace Dice
