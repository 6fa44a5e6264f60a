#include "toys/Game_28/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_28 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

constexpr Vector2 kCentre{-0.06f, 0.1f};
constexpr int kPetals = 9;  // the tenth is the one drifting off
constexpr Vector2 kLoose{0.52f, -0.4f};
constexpr Color kPetalPink{0.97f, 0.50f, 0.70f};
constexpr Color kPetalWhite{1.0f, 0.96f, 0.97f};

// A petal from `root` pointing at `degrees`, `length` long.
float PetalShape(Vector2 p, Vector2 root, float degrees, float length) {
    const Vector2 q = Sdf::Rotate(p - root, -degrees);
    return Sdf::Ellipse(q - Vector2(0.0f, 0.5f * length), {0.27f * length, 0.5f * length});
}
float Bloom(Vector2 p) {
    float d = 1e9f;
    for (int k = 0; k < kPetals; ++k) d = std::min(d, PetalShape(p, kCentre, 40.0f * k - 180.0f, 0.62f));
    return d;
}
float Loose(Vector2 p) {
    return PetalShape(p, kLoose + Vector2(-0.1f, -0.2f), 30.0f, 0.42f);
}
Color PetalShade(Vector2 p, Vector2 root, float length) {
    return Mix(kPetalWhite, kPetalPink, std::clamp((p - root).Magnitude() / length, 0.0f, 1.0f));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Bloom(p), Loose(p));
}

void PaintTile(SdfPainter& painter) {
    painter.Shadow(Bloom, {0.02f, -0.05f}, 0.06f, WithAlpha(kShade, 0.35f));
    for (int k = 0; k < kPetals; ++k) {
        const float turn = 40.0f * k - 180.0f;
        painter.FillShaded([=](Vector2 p) { return PetalShape(p, kCentre, turn, 0.62f); },
                           [](Vector2 p) { return PetalShade(p, kCentre, 0.62f); });
    }
    painter.Shadow(Loose, {0.02f, -0.05f}, 0.05f, WithAlpha(kShade, 0.3f));
    painter.FillShaded(Loose, [](Vector2 p) { return PetalShade(p, kLoose + Vector2(-0.1f, -0.2f), 0.42f); });
    painter.FillShaded([](Vector2 p) { return Sdf::Circle(p - kCentre, 0.2f); },
                       [](Vector2 p) { return BallShade(kYellow, p, kCentre, 0.2f); });
    Glint(painter, kCentre + Vector2(-0.07f, 0.07f), 0.035f, 0.8f);
}

}  // namespace Game_28
