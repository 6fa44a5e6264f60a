#include "toys/Game_92/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_92 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr float kTurn = -12.0f;

// The body in its own upright frame: a rounded shape flaring from the grip to the blade.
float Body(Vector2 q) {
    const float t = std::clamp((q.y + 0.62f) / 1.2f, 0.0f, 1.0f);
    const float half = 0.2f + 0.1f * t * t;
    return Sdf::RoundBox(q - Vector2(0, -0.05f), {half, 0.6f}, 0.18f);
}

float Comb(Vector2 q) {
    float d = Sdf::RoundBox(q - Vector2(0, 0.6f), {0.34f, 0.07f}, 0.04f);
    for (int i = 0; i < 9; ++i) {
        const float x = -0.3f + 0.075f * static_cast<float>(i);
        d = Sdf::Union(d, Sdf::RoundBox(q - Vector2(x, 0.71f), {0.018f, 0.08f}, 0.012f));
    }
    return d;
}

Vector2 Upright(Vector2 p) {
    return Sdf::Rotate(p, -kTurn);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    const Vector2 q = Upright(p);
    return Sdf::Union(Body(q), Comb(q));
}

void PaintTile(SdfPainter& painter) {
    const Color charcoal(0.22f, 0.22f, 0.25f);
    const Color steel(0.86f, 0.88f, 0.92f);
    painter.Shadow([](Vector2 p) { return TileSilhouette(p); }, {0.03f, -0.05f}, 0.06f,
                   WithAlpha(kShade, 0.35f));
    painter.FillShaded([](Vector2 p) { return Body(Upright(p)); },
                       [=](Vector2 p) {
                           const Vector2 q = Upright(p);
                           // Lit from the upper left, rounding away at the sides.
                           const float side = std::clamp(q.x / 0.3f, -1.0f, 1.0f);
                           return Deeper(Lighter(charcoal, 0.25f * (1.0f - side) * 0.5f),
                                         0.25f * side * side);
                       });
    // Grip ribs.
    for (int i = 0; i < 5; ++i) {
        const float y = -0.55f + 0.07f * static_cast<float>(i);
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::RoundBox(Upright(p) - Vector2(0, y), {0.15f, 0.014f}, 0.014f);
            },
            Color(0.12f, 0.12f, 0.14f));
    }
    painter.FillShaded([](Vector2 p) { return Comb(Upright(p)); },
                       [=](Vector2 p) { return Mix(steel, Deeper(steel, 0.3f), 0.5f - Upright(p).x); });
    // The groove and the switch, slid up.
    painter.Fill(
        [](Vector2 p) {
            return Sdf::RoundBox(Upright(p) - Vector2(0, 0.18f), {0.07f, 0.22f}, 0.07f);
        },
        Color(0.08f, 0.08f, 0.09f));
    painter.FillShaded(
        [](Vector2 p) {
            return Sdf::RoundBox(Upright(p) - Vector2(0, 0.31f), {0.085f, 0.1f}, 0.04f);
        },
        [=](Vector2 p) {
            return Mix(Color(1, 1, 1), Color(0.62f, 0.64f, 0.70f), 0.5f - 3.0f * Upright(p).x);
        });
    Glint(painter, Sdf::Rotate(Vector2(-0.14f, 0.2f), kTurn), 0.05f, 0.6f);
}

}  // namespace Game_92
