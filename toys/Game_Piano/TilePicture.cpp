/*
 * Paints the toy's tile from signed distance shapes, working from back to front: shadow, board,
 * white keys, black keys, notes and a glint. The board and the notes also form the silhouette,
 * which casts the shadow. All shapes share one coordinate space with y pointing up.
 */
#include "toys/Game_Piano/TilePicture.h"

#include <algorithm>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_Piano {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr int kWhite = 5;
// Five keys of 0.28 make 1.4, so starting at -0.7 centres them.
constexpr float kKeyW = 0.28f, kLeft = -0.7f;

float Board(Vector2 p) {
    return Sdf::RoundBox(p - Vector2(0.0f, -0.2f), {0.8f, 0.5f}, 0.1f);
}
float White(Vector2 p, int k) {
    return Sdf::RoundBox(p - Vector2(kLeft + kKeyW * (static_cast<float>(k) + 0.5f), -0.26f),
                         {kKeyW * 0.44f, 0.38f}, 0.05f);
}
// Black key k sits on the border between white keys k and k + 1.
float Black(Vector2 p, int k) {
    return Sdf::RoundBox(p - Vector2(kLeft + kKeyW * static_cast<float>(k + 1), -0.06f),
                         {kKeyW * 0.26f, 0.2f}, 0.04f);
}
// A beamed pair of quavers above the keys.
float Note(Vector2 p) {
    const float heads = Sdf::Union(Sdf::Circle(p - Vector2(-0.18f, 0.46f), 0.1f),
                                   Sdf::Circle(p - Vector2(0.22f, 0.42f), 0.1f));
    const float stems = Sdf::Union(Sdf::Segment(p, {-0.09f, 0.46f}, {-0.09f, 0.82f}, 0.025f),
                                   Sdf::Segment(p, {0.31f, 0.42f}, {0.31f, 0.78f}, 0.025f));
    const float beam = Sdf::Segment(p, {-0.09f, 0.8f}, {0.31f, 0.76f}, 0.05f);
    return Sdf::Union(heads, Sdf::Union(stems, beam));
}

}  // namespace

// The keys are left out because they lie wholly inside the board; one moved past its edge would
// have to be added.
float TileSilhouette(Vector2 p) {
    return Sdf::Union(Board(p), Note(p));
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow(TileSilhouette, {0.03f, -0.05f}, 0.07f, WithAlpha(kShade, 0.35f));
    const Color walnut(0.62f, 0.3f, 0.12f);
    painter.FillShaded(
        Board, [=](Vector2 p) { return Mix(Deeper(walnut, 0.2f), Lighter(walnut, 0.2f), 0.5f + p.y); });
    for (int k = 0; k < kWhite; ++k) {
        const bool pressed = k == 2;
        painter.FillShaded([k](Vector2 p) { return White(p, k); },
                           [pressed](Vector2 p) {
                               const Color ivory =
                                   pressed ? Color(0.82f, 0.86f, 1.0f) : Color(1.0f, 0.98f, 0.93f);
                               // Over the key's height, from -0.64 to 0.12, the blend runs from
                               // about 0.01 to 0.99.
                               return Mix(Deeper(ivory, 0.1f), ivory, 0.5f + (p.y + 0.26f) * 1.3f);
                           });
    }
    // Skipping 2 leaves the gap between E and F, so the five white keys read as C to G.
    for (int k : {0, 1, 3}) {
        painter.FillShaded([k](Vector2 p) { return Black(p, k); },
                           [](Vector2 p) {
                               return Mix(Color(0.05f, 0.05f, 0.07f), Color(0.32f, 0.32f, 0.38f),
                                          0.5f + p.y * 1.4f);
                           });
    }
    painter.Fill(Note, Color(0.96f, 0.3f, 0.5f));
    Glint(painter, {-0.2f, 0.5f}, 0.03f, 0.8f);
}

}  // namespace Game_Piano
