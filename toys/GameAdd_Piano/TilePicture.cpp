/*
 * Paints the tile from signed distance shapes: the case, a gold line and a red strip, then seven
 * white keys and the black keys over them. White and Black turn a key number into a place on the
 * tile, and PaintTile runs through those numbers. The silhouette is the case alone, as the rest
 * lies inside it.
 */
#include "toys/GameAdd_Piano/TilePicture.h"

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace GameAdd_Piano {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr int kWhite = 7;
// Seven keys of 0.2 span 1.4, so starting at -0.7 centres the row.
constexpr float kLeft = -0.7f, kKeyW = 0.2f;

float Case(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, 0.05f), {0.84f, 0.62f}, 0.14f);
}
float White(Vector2 p, int k) {
    // Key 3, the middle one, sits 0.04 lower as if pressed. PaintTile picks the same number for
    // its darker ivory, so change both together.
    const float press = k == 3 ? 0.04f : 0.0f;
    return Sdf::RoundBox(p - Vector2(kLeft + kKeyW * (static_cast<float>(k) + 0.5f), -0.18f - press),
                         {kKeyW * 0.45f, 0.34f}, 0.04f);
}
// Counting from C, there is no black key after E (2) or B (6).
bool HasBlack(int k) {
    return k != 2 && k != 6;
}
// Centred on the border between keys k and k + 1: for k = 0 that is x = -0.5.
float Black(Vector2 p, int k) {
    return Sdf::RoundBox(p - Vector2(kLeft + kKeyW * static_cast<float>(k + 1), -0.02f),
                         {kKeyW * 0.27f, 0.2f}, 0.03f);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Case(p);
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow(TileSilhouette, {0.03f, -0.05f}, 0.07f, WithAlpha(kShade, 0.4f));
    const Color lacquer(0.1f, 0.1f, 0.14f);
    painter.FillShaded(Case,
                       [=](Vector2 p) { return Mix(lacquer, Lighter(lacquer, 0.25f), 0.5f + p.y * 0.6f); });
    painter.Fill(
        [](Vector2 p) {
            return Sdf::RoundBox(p - Vector2(0.0f, 0.3f), {0.72f, 0.025f}, 0.01f);
        },
        Color(0.95f, 0.76f, 0.32f));
    painter.Fill(
        [](Vector2 p) {
            return Sdf::RoundBox(p - Vector2(0.0f, 0.19f), {0.72f, 0.03f}, 0.01f);
        },
        Color(0.75f, 0.1f, 0.16f));
    for (int k = 0; k < kWhite; ++k) {
        const bool pressed = k == 3;
        painter.FillShaded([k](Vector2 p) { return White(p, k); },
                           [pressed](Vector2 p) {
                               const Color ivory =
                                   pressed ? Color(0.86f, 0.84f, 0.8f) : Color(1.0f, 0.98f, 0.93f);
                               // The 0.18 moves the blend to the key's middle; over its half
                               // height of 0.34 it runs from about 0.02 to 0.98.
                               return Mix(Deeper(ivory, 0.12f), ivory, 0.5f + (p.y + 0.18f) * 1.4f);
                           });
    }
    // Runs after the white keys are done, since a black key overlaps two of them and would be half
    // covered otherwise.
    for (int k = 0; k < kWhite - 1; ++k) {
        if (!HasBlack(k)) continue;
        painter.FillShaded([k](Vector2 p) { return Black(p, k); },
                           [](Vector2 p) {
                               return Mix(Color(0.05f, 0.05f, 0.07f), Color(0.3f, 0.3f, 0.36f),
                                          0.5f + p.y * 1.5f);
                           });
    }
    Glint(painter, {-0.55f, 0.5f}, 0.04f, 0.7f);
}

}  // namespace GameAdd_Piano
