#include "toys/GameAdd_StretchBall/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace GameAdd_StretchBall {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// The ball drawn out toward the finger at the upper right: an egg along the diagonal.
const Vector2 kCentre{-0.14f, -0.14f};
const Vector2 kRadii{0.66f, 0.54f};
constexpr float kTurn = 45.0f;
const Vector2 kFinger{0.7f, 0.7f};

float Ball(Vector2 p) {
    return TurnedEllipse(p, kCentre, kRadii, kTurn);
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Sdf::Union(Ball(p), Sdf::Circle(p - kFinger, 0.17f));
}

void PaintTile(SdfPainter& painter) {
    const Color rubber(0.92f, 0.27f, 0.30f), cream(1.00f, 0.95f, 0.85f);
    const float ppu = painter.PixelsPerUnit();
    // The cap sits toward the trailing side; the stripes fan out from it, widening toward the tip.
    const Vector2 cap = kCentre + Vector2(-0.1f, -0.1f);
    painter.Shadow(Ball, {0.04f, -0.06f}, 0.08f, WithAlpha(kShade, 0.35f));
    painter.FillShaded(Ball, [=](Vector2 p) {
        const Color base = BallShade(rubber, p, kCentre, 0.62f);
        const Vector2 d = p - cap;
        const float sector = std::atan2(d.y, d.x) / (2.0f * kPi / 6.0f) + 0.25f;
        const float gap = std::fabs(sector - std::round(sector)) * (2.0f * kPi / 6.0f) * d.Magnitude();
        const float width = 0.045f + 0.05f * d.Magnitude();
        const float stripe = std::clamp(0.5f - (gap - width) * ppu, 0.0f, 1.0f);
        return Mix(base, BallShade(cream, p, kCentre, 0.62f), stripe);
    });
    painter.Fill([=](Vector2 p) { return Sdf::Circle(p - cap, 0.15f); }, cream);
    painter.Fill([=](Vector2 p) { return Sdf::Circle(p - cap, 0.06f); }, rubber);
    Glint(painter, kCentre + Vector2(-0.26f, 0.22f), 0.12f);
    // The finger that pulls it, and the dotted pull between them.
    for (int i = 0; i < 3; ++i) {
        const Vector2 dot =
            Vector2::Lerp(kCentre + Vector2(0.5f, 0.5f), kFinger, (static_cast<float>(i) + 0.7f) / 4.0f);
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - dot, 0.035f); },
                     WithAlpha(Color::white(), 0.9f));
    }
    painter.FillShaded([](Vector2 p) { return Sdf::Circle(p - kFinger, 0.15f); },
                       [](Vector2 p) { return BallShade(Color(1.0f, 0.86f, 0.74f), p, kFinger, 0.15f); });
}

}  // namespace GameAdd_StretchBall
