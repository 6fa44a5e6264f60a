/*
 * Draws a picture of two dice, and its outline, from signed distance functions. One table of dice
 * feeds both: the silhouette joins their shapes, and the painter gives each die a shadow, a lipped
 * body and pips. Both go through the same shape function, so moving or turning a die in the table
 * changes picture and outline together.
 */
#include "toys/Game_PopItDice/TilePicture.h"

#include <algorithm>
#include <array>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_PopItDice {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

struct Die {
    Vector2 centre;
    float turn;
    Color colour;
    int pips;
};

constexpr float kDieHalf = 0.44f;
constexpr float kDieLip = 0.08f;
constexpr std::array<Die, 2> kDice = {Die{{-0.4f, 0.32f}, 14, kBlue, 3}, Die{{0.32f, -0.28f}, -10, kPink, 5}};

// Takes the point into the die's own frame, centre first and then turn, so one upright rounded
// square serves both dice.
float DieShape(const Die& die, Vector2 p) {
    return Sdf::RoundBox(Sdf::Rotate(p - die.centre, die.turn), {kDieHalf, kDieHalf}, 0.13f);
}

float Dice(Vector2 p) {
    return Sdf::Union(DieShape(kDice[0], p), DieShape(kDice[1], p));
}

void PaintDie(SdfPainter& painter, const Die& die) {
    auto shape = [die](Vector2 p) { return DieShape(die, p); };
    painter.Shadow(shape, {0.0f, -0.05f}, 0.06f, WithAlpha(kShade, 0.4f));
    LippedBody(painter, shape, kDieLip, Lighter(die.colour, 0.3f), die.colour);
    // Pips sit on the raised face, in its own turned frame.
    static constexpr std::array<std::array<bool, 9>, 7> layouts = {{
        {},
        {false, false, false, false, true, false, false, false, false},
        {true, false, false, false, false, false, false, false, true},
        {true, false, false, false, true, false, false, false, true},
        {true, false, true, false, false, false, true, false, true},
        {true, false, true, false, true, false, true, false, true},
        {true, false, true, true, false, true, true, false, true},
    }};
    const auto& on = layouts[std::clamp(die.pips, 0, 6)];
    for (int k = 0; k < 9; ++k) {
        if (!on[k]) continue;
        // Cells run row by row from the top left: k = 5 is column 2, row 1, so local is (0.24, 0).
        const Vector2 local((k % 3 - 1) * 0.24f, (1 - k / 3) * 0.24f);
        // The turn is opposite to the one in DieShape because this goes from the die's frame back
        // to the picture's.
        const Vector2 centre = die.centre + Vector2(0, kDieLip) + Sdf::Rotate(local, -die.turn);
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - centre, 0.08f); }, Color(1, 1, 1, 0.97f));
    }
}

}  // namespace

// The second copy, shifted up by the lip, covers the raised face, which reaches above the die's
// base shape.
float TileSilhouette(Vector2 p) {
    return Sdf::Union(Dice(p), Dice(p - Vector2(0, kDieLip)));
}

void PaintTile(SdfPainter& painter) {
    for (const Die& die : kDice) PaintDie(painter, die);
}

}  // namespace Game_PopItDice
