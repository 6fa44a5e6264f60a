#include "toys/Plug/TilePicture.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Plug {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

const Vector2 kSocket{0.5f, 0.28f};
constexpr float kSocketRadius = 0.44f;
const Vector2 kPlug{-0.32f, 0.02f};
constexpr float kTurn = 18.0f;  // the plug points up and to the right, at the socket

Vector2 PlugSpace(Vector2 p) {
    return Sdf::Rotate(p - kPlug, -kTurn);
}

float Body(Vector2 p) {
    const Vector2 q = PlugSpace(p);
    return Sdf::RoundBox(q, {0.3f, 0.32f}, 0.15f);
}

float Cable(Vector2 p) {
    // From the plug's back, curling down to the tile's lower left.
    float d = 1e9f;
    const Vector2 a = kPlug + Sdf::Rotate({-0.4f, 0.0f}, kTurn);
    const Vector2 points[] = {a, {-0.82f, -0.22f}, {-0.7f, -0.62f}, {-0.3f, -0.72f}};
    for (int i = 0; i < 3; ++i) d = std::min(d, Sdf::Segment(p, points[i], points[i + 1], 0.085f));
    return d;
}

float Pins(Vector2 p) {
    const Vector2 q = PlugSpace(p);
    return std::min(Sdf::RoundBox(q - Vector2(0.42f, 0.12f), {0.13f, 0.04f}, 0.03f),
                    Sdf::RoundBox(q - Vector2(0.42f, -0.12f), {0.13f, 0.04f}, 0.03f));
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return std::min({Sdf::Circle(p - kSocket, kSocketRadius), Body(p), Cable(p), Pins(p)});
}

void PaintTile(SdfPainter& painter) {
    // The socket: a pale rim round a recessed face with the two holes.
    painter.FillShaded(
        [](Vector2 p) { return Sdf::Circle(p - kSocket, kSocketRadius); },
        [](Vector2 p) { return BallShade(Color(0.93f, 0.97f, 1.0f), p, kSocket, kSocketRadius); });
    painter.Fill([](Vector2 p) { return Sdf::Circle(p - kSocket, kSocketRadius * 0.72f); },
                 Deeper(Color(0.62f, 0.76f, 1.0f), 0.1f));
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 hole = kSocket + Sdf::Rotate({0.0f, 0.12f * side}, kTurn);
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - hole, 0.065f); }, Deeper(kBlue, 0.7f));
    }
    // The cable, then the plug over its end, then its metal pins.
    painter.FillShaded(Cable, [](Vector2 p) { return Mix(Deeper(kPink, 0.15f), kPink, 0.5f + 0.5f * p.y); });
    painter.FillShaded(Pins, [](Vector2 p) {
        return Mix(Color(0.62f, 0.64f, 0.72f), Color(0.95f, 0.96f, 1.0f), 0.5f + p.y);
    });
    painter.FillShaded(Body, [](Vector2 p) { return BallShade(kPink, p, kPlug, 0.45f); });
    Glint(painter, kPlug + Vector2(-0.14f, 0.18f), 0.1f);
}

}  // namespace Plug
