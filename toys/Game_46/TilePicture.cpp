#include "toys/Game_46/TilePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_46 {

namespace {

using namespace toykit::TileArt;
using tb::Color;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// The cube corner-on is a regular hexagon, pointy side up, its near corner in the middle; its top
// and two side faces are quads of it.
constexpr float kR = 0.74f;
const Vector2 kCentre(0.0f, -0.03f);
const Vector2 kTop = kCentre + Vector2(0.0f, kR), kBottom = kCentre + Vector2(0.0f, -kR),
              kLeft = kCentre + Vector2(-0.866f * kR, 0.5f * kR),
              kRight = kCentre + Vector2(0.866f * kR, 0.5f * kR),
              kLowLeft = kCentre + Vector2(-0.866f * kR, -0.5f * kR),
              kLowRight = kCentre + Vector2(0.866f * kR, -0.5f * kR), kMid = kCentre;

// The exact distance to the hexagon, so the tile's sticker edge and shadow keep their widths.
float Hexagon(Vector2 p) {
    p = Sdf::Abs(p - kCentre);
    p = Vector2(p.y, p.x);  // pointy side up
    const Vector2 k(-0.866025404f, 0.5f);
    const float apothem = 0.866025404f * kR;
    p = p - k * (2.0f * std::min(Vector2::Dot(k, p), 0.0f));
    p = p - Vector2(std::clamp(p.x, -0.577350269f * apothem, 0.577350269f * apothem), apothem);
    return Sdf::Length(p) * (p.y > 0.0f ? 1.0f : -1.0f);
}

float Quad(Vector2 p, Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    return Sdf::Union(Sdf::Triangle(p, a, b, c), Sdf::Triangle(p, a, c, d));
}
float TopFace(Vector2 p) {
    return Quad(p, kTop, kLeft, kMid, kRight);
}
float LeftFace(Vector2 p) {
    return Quad(p, kLeft, kLowLeft, kBottom, kMid);
}
float RightFace(Vector2 p) {
    return Quad(p, kMid, kBottom, kLowRight, kRight);
}
float Cube(Vector2 p) {
    return Sdf::Round(Hexagon(p) + 0.06f, 0.06f);
}

// A disc squashed onto a face (a circle seen at an angle).
void Button(SdfPainter& painter, Vector2 centre, Vector2 radii, float turn, Color color) {
    painter.Fill([=](Vector2 p) { return TurnedEllipse(p, centre + Vector2(0, -0.03f), radii, turn); },
                 Deeper(color, 0.35f));
    painter.FillShaded([=](Vector2 p) { return TurnedEllipse(p, centre, radii, turn); },
                       [=](Vector2 p) { return BallShade(color, p, centre, radii.x); });
}

}  // namespace

float TileSilhouette(Vector2 p) {
    return Cube(p);
}

void PaintTile(SdfPainter& painter) {
    painter.Fill(Cube, Deeper(Color(0.96f, 0.62f, 0.56f), 0.3f));
    painter.Fill([](Vector2 p) { return Sdf::Round(TopFace(p) + 0.04f, 0.04f); }, Color(1.0f, 0.88f, 0.80f));
    painter.Fill([](Vector2 p) { return Sdf::Round(LeftFace(p) + 0.04f, 0.04f); }, Color(1.0f, 0.74f, 0.66f));
    painter.Fill([](Vector2 p) { return Sdf::Round(RightFace(p) + 0.04f, 0.04f); },
                 Color(0.94f, 0.60f, 0.56f));
    // Top: the joystick.
    Button(painter, {0.000f, 0.370f}, {0.172f, 0.095f}, 0.0f, Color(0.34f, 0.32f, 0.44f));
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Segment(p, {0.000f, 0.370f}, {0.069f, 0.568f}, 0.035f);
        },
        Color(0.3f, 0.3f, 0.4f));
    painter.FillShaded([](Vector2 p) { return Sdf::Circle(p - Vector2(0.069f, 0.602f), 0.095f); },
                       [](Vector2 p) {
                           return BallShade(kBlue, p, {0.069f, 0.602f}, 0.11f);
                       });
    // Left face: a big dial.
    Button(painter, {-0.361f, -0.189f}, {0.189f, 0.232f}, 28.0f, kBlue);
    painter.Fill(
        [](Vector2 p) {
            return Sdf::Segment(p, {-0.361f, -0.189f}, {-0.378f, -0.034f}, 0.025f);
        },
        Color(0.2f, 0.2f, 0.3f));
    // Right face: three push buttons.
    Button(painter, {0.258f, -0.069f}, {0.095f, 0.120f}, -28.0f, kPink);
    Button(painter, {0.482f, -0.172f}, {0.095f, 0.120f}, -28.0f, kYellow);
    Button(painter, {0.361f, -0.430f}, {0.095f, 0.120f}, -28.0f, kGreen);
}

}  // namespace Game_46
