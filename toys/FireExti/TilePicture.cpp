/*
 * Draws the tile from distance functions, which are negative inside a shape and positive outside,
 * so a min joins shapes and a max intersects them. PaintTile lays the shapes down from back to
 * front, and the order of its calls is the stacking order. TileSilhouette joins only the patch,
 * the horn and the hose, because the flame and the mist lie within the patch.
 */
#include "toys/FireExti/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace FireExti {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Color kBrick(0.78f, 0.33f, 0.24f);
const Color kMortar(0.93f, 0.86f, 0.78f);
const Color kHornRed(0.92f, 0.14f, 0.12f);

float Patch(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, 0.12f), {0.72f, 0.58f}, 0.14f);
}

// A flame: a teardrop, round at its foot and drawn up into a point.
float Flame(Vector2 p, Vector2 foot, float size) {
    // Works in units of the flame's own size; the result is multiplied by the size again, so it is
    // a distance in picture units.
    Vector2 q = (p - foot) / size;
    // Leans the flame to the left more the higher it goes, about 0.06 at half a unit up. The max
    // keeps everything below the foot straight.
    q.x += 0.12f * std::sin(q.y * 3.0f) * std::max(q.y, 0.0f);
    const float round = Sdf::Circle(q - Vector2(0.0f, 0.3f), 0.3f);
    const float tip = Sdf::Triangle(q, {-0.29f, 0.36f}, {0.29f, 0.36f}, {0.06f, 1.05f});
    return SmoothUnion(round, tip, 0.08f) * size;
}

const Vector2 kFlameFoot{-0.12f, -0.18f};

// The horn, a flared cone pointing up and to the left at the flame, from the lower right.
float Horn(Vector2 p) {
    const Vector2 q = Sdf::Rotate(p - Vector2(0.5f, -0.55f), -38.0f);
    // Local y runs along the horn toward its mouth.
    const float t = std::clamp((q.y + 0.1f) / 0.42f, 0.0f, 1.0f);
    // Half the width grows with the square of t, from 0.05 at the narrow end through 0.075 halfway
    // to 0.15 at the mouth.
    const float half = 0.05f + 0.1f * t * t;
    // The second term cuts the horn off at local y -0.1 and 0.32, the same span over which t runs
    // from 0 to 1.
    const float body = std::max(std::abs(q.x) - half, std::abs(q.y - 0.11f) - 0.21f);
    return body;
}

float Hose(Vector2 p) {
    return Sdf::Segment(p, {0.6f, -0.66f}, {0.68f, -0.78f}, 0.05f);
}

float Mist(Vector2 p) {
    // Starts far away, so the first union yields just the first puff.
    float d = 1e9f;
    const Vector2 puffs[] = {
        {0.3f, -0.33f}, {0.17f, -0.25f}, {0.04f, -0.2f}, {-0.05f, -0.27f}, {0.12f, -0.36f}};
    // Paired with the puffs by index; a new puff needs a radius here and a higher loop count.
    const float radii[] = {0.07f, 0.09f, 0.1f, 0.08f, 0.07f};
    for (int i = 0; i < 5; ++i) d = SmoothUnion(d, Sdf::Circle(p - puffs[i], radii[i]), 0.06f);
    return d;
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return std::min({Patch(p), Horn(p), Hose(p)});
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow(Patch, {0.02f, -0.04f}, 0.05f, WithAlpha(kShade, 0.3f));
    painter.Fill(Patch, kMortar);
    // Three courses of bricks, staggered.
    for (int row = 0; row < 4; ++row) {
        const float y = -0.34f + 0.3f * static_cast<float>(row);
        for (int k = -2; k <= 2; ++k) {
            const float x = 0.44f * static_cast<float>(k) + (row % 2 ? 0.22f : 0.0f);
            // Three tones, mixed in by 0, 0.3 or 0.6. The sum row + k can be -2, and the added 4
            // keeps the remainder from going negative.
            const Color tone =
                Mix(kBrick, Deeper(kBrick, 0.25f), 0.3f * static_cast<float>((row + k + 4) % 3));
            painter.Fill(
                [=](Vector2 p) {
                    // The max clips each brick 0.04 inside the patch's edge, so the outer ones are
                    // cut and a rim of mortar stays.
                    return std::max(Sdf::RoundBox(p - Vector2(x, y), {0.19f, 0.12f}, 0.03f),
                                    Patch(p) + 0.04f);
                },
                tone);
        }
    }
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - (kFlameFoot + Vector2(0.0f, 0.18f)), 0.42f); },
                 WithAlpha(kOrange, 0.25f));
    painter.Fill([](Vector2 p) { return Flame(p, kFlameFoot, 0.62f); }, Color(0.95f, 0.3f, 0.08f));
    painter.Fill([](Vector2 p) { return Flame(p, kFlameFoot + Vector2(0.01f, 0.0f), 0.46f); }, kOrange);
    painter.Fill([](Vector2 p) { return Flame(p, kFlameFoot + Vector2(0.02f, 0.0f), 0.28f); },
                 Lighter(kYellow, 0.4f));
    // Painted over the flame's foot but under the hose and horn, so the mist seems to come from
    // the mouth.
    painter.Fill(Mist, WithAlpha(Color(1, 1, 1), 0.92f));
    painter.Fill(Hose, Color(0.12f, 0.12f, 0.14f));
    painter.Shadow(Horn, {0.02f, -0.03f}, 0.03f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(Horn, [](Vector2 p) { return BallShade(kHornRed, p, {0.45f, -0.45f}, 0.3f); });
    Glint(painter, {0.4f, -0.4f}, 0.03f, 0.8f);
}

}  // namespace FireExti
