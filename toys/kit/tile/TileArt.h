#pragma once

#include <algorithm>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"

// The common look of the toys' tile pictures (tb::SdfPicture): every picture is lit from the
// upper left and shaded toward one deep violet, the colour of the shell's shadows, so the set
// reads as one family on any tile. Drawing units: the art fits the square [-1, 1], +Y up.
namespace toykit::TileArt {

inline constexpr tb::Color kShade{0.22f, 0.10f, 0.36f};
inline constexpr tb::Color kGloss{1, 1, 1, 0.85f};

// The candy colours the pictures share.
inline constexpr tb::Color kRed{0.98f, 0.33f, 0.42f};
inline constexpr tb::Color kOrange{1.00f, 0.58f, 0.20f};
inline constexpr tb::Color kYellow{1.00f, 0.82f, 0.22f};
inline constexpr tb::Color kGreen{0.34f, 0.82f, 0.44f};
inline constexpr tb::Color kBlue{0.33f, 0.60f, 1.00f};
inline constexpr tb::Color kPurple{0.64f, 0.45f, 0.96f};
inline constexpr tb::Color kPink{1.00f, 0.45f, 0.64f};

inline constexpr float kPi = 3.14159265f;

float Smooth(float edge0, float edge1, float x);
tb::Color Mix(tb::Color a, tb::Color b, float t);
tb::Color Lighter(tb::Color c, float t);
// Toward the violet shade.
tb::Color Deeper(tb::Color c, float t);
tb::Color WithAlpha(tb::Color c, float a);

// Blends two shapes with a fillet of radius k, for shapes that should read as one soft body.
float SmoothUnion(float a, float b, float k);
// An ellipse turned by `degrees` about its centre.
float TurnedEllipse(tb::Vector2 p, tb::Vector2 centre, tb::Vector2 radii, float degrees);

// A rounded body shaded as a ball: bright toward the upper left, deeper at the far rim.
tb::Color BallShade(tb::Color base, tb::Vector2 p, tb::Vector2 centre, float radius);
// The small white highlight that makes a round body glossy.
void Glint(tb::SdfPainter& painter, tb::Vector2 centre, float radius, float strength = 1.0f);
// One bubble of a pop toy: a glossy dome, or a pushed-in hollow once popped.
void Dome(tb::SdfPainter& painter, tb::Vector2 centre, float radius, tb::Color base, bool popped);

// A flat body with a darker rim along its bottom, the shell's "pressable" look: the body is the
// shape raised by `lip`.
template <class Shape>
void LippedBody(tb::SdfPainter& painter, Shape shape, float lip, tb::Color top, tb::Color bottom) {
    painter.Fill(shape, Deeper(bottom, 0.3f));
    auto body = [=](tb::Vector2 p) { return shape(p - tb::Vector2(0, lip)); };
    painter.FillShaded(body, [=](tb::Vector2 p) { return Mix(bottom, top, 0.5f + p.y * 0.6f); });
}

// The outline LippedBody covers: the shape and the shape raised by `lip`, the tile's silhouette.
template <class Shape>
float LippedSilhouette(Shape shape, float lip, tb::Vector2 p) {
    return tb::Sdf::Union(shape(p), shape(p - tb::Vector2(0, lip)));
}

}  // namespace toykit::TileArt
