/*
 * Makes everything the plunger top shows and plays: the printed faces, their button icons, the
 * meshes and the click. PaintPrint is the one way to a print's picture; FaceTexture calls it at
 * full size and PrintIcon at a smaller radius, so a button shows the same print as the face.
 * Painters therefore measure everything as a share of the radius they are given. The meshes share
 * the size constants from the header, which keeps the disc in its recess and the rod's collar at
 * the knob. Random details use fixed seeds, so each build gives the same result.
 */
#include "toys/Game_70/PinArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/synth/Synth.h"
#include "platform/base/Rng.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/sound/SoundLayers.h"

namespace Game_70::PinArt {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::SdfPainter;
using tb::Vector2;
namespace Sdf = tb::Sdf;
namespace Mesh = tb::ProceduralMesh;

constexpr float kPi = 3.14159265f;

Color Mix(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// Two arms winding out from the hub, violet on warm white. The band edge is found in the band's
// own units and turned into pixels through its gradient, so the arms stay one pixel soft from the
// hub to the rim.
void PaintSpiral(SdfPainter& painter, float radius) {
    const float ppu = painter.PixelsPerUnit();
    const Color ink(0.40f, 0.16f, 0.80f), paper(1.0f, 0.97f, 0.90f);
    painter.FillShaded([=](Vector2 p) { return Sdf::Circle(p, radius); },
                       [=](Vector2 p) {
                           // The distance from the hub as a share of the radius. The small floor
                           // keeps the gradient below from dividing by zero at the centre.
                           const float r = std::max(p.Magnitude(), 1e-4f) / radius;
                           const float turns = 2.0f, winding = 2.6f;
                           // Counts bands: once round the hub adds 2, which gives the two arms,
                           // and the way from hub to rim adds 2.6, which winds them. Where atan2
                           // jumps by a full turn, s jumps by exactly 2 and its fraction is
                           // unchanged, so no seam shows. That holds only while turns is a whole
                           // number.
                           const float s = std::atan2(p.y, p.x) / (2.0f * kPi) * turns + r * winding;
                           // How fast s changes per unit of length, from its share around the hub
                           // and its share outwards. At the rim of radius 1 these are about 0.32
                           // and 2.6, together about 2.62; near the hub the first one dominates.
                           const float gradient =
                               std::sqrt(std::pow(turns / (2.0f * kPi * r * radius), 2.0f) +
                                         std::pow(winding / radius, 2.0f));
                           const float f = s - std::floor(s);
                           // Ink covers the middle half of each band, f from 0.25 to 0.75: f = 0.5
                           // gives 0.25, f = 0 gives -0.25, and the edge itself gives 0.
                           const float edge = 0.25f - std::fabs(f - 0.5f);  // > 0 inside the ink band
                           // Dividing by the gradient turns band units into length, and ppu turns
                           // length into pixels. On the edge the cover is 0.5; half a pixel to
                           // either side it reaches 0 or 1.
                           const float cover = std::clamp(0.5f + edge / gradient * ppu, 0.0f, 1.0f);
                           return Mix(paper, ink, cover);
                       });
}

// Eight wedges of the rainbow round a white hub.
void PaintRainbow(SdfPainter& painter, float radius) {
    static constexpr std::array<Color, 8> kHues = {{{0.96f, 0.22f, 0.30f},
                                                    {1.00f, 0.52f, 0.16f},
                                                    {1.00f, 0.82f, 0.18f},
                                                    {0.40f, 0.80f, 0.30f},
                                                    {0.14f, 0.72f, 0.70f},
                                                    {0.22f, 0.50f, 0.96f},
                                                    {0.46f, 0.30f, 0.90f},
                                                    {0.90f, 0.34f, 0.72f}}};
    for (size_t k = 0; k < kHues.size(); ++k) {
        const float a0 = 2.0f * kPi * static_cast<float>(k) / 8.0f;
        const float a1 = 2.0f * kPi * static_cast<float>(k + 1) / 8.0f;
        // The wedge is a triangle cut off by the circle, so its straight outer side has to lie
        // outside the circle. With 45-degree wedges that side comes as near as 1.5 * cos(22.5) =
        // 1.39 radii; a factor below about 1.08 would flatten the rim.
        const float far = radius * 1.5f;
        const Vector2 p0(far * std::cos(a0), far * std::sin(a0)), p1(far * std::cos(a1), far * std::sin(a1));
        painter.Fill(
            [=](Vector2 p) {
                return Sdf::Intersect(Sdf::Triangle(p, Vector2::zero(), p0, p1), Sdf::Circle(p, radius));
            },
            kHues[k]);
    }
    // A thin ring at 0.62 of the radius, partly see-through so that the hues still show beneath
    // it.
    painter.Fill([=](Vector2 p) { return Sdf::Annular(Sdf::Circle(p, radius * 0.62f), radius * 0.012f); },
                 Color(1, 1, 1, 0.55f));
}

// Gold stars and a few white specks on a night-blue sky, deeper at the rim.
void PaintStars(SdfPainter& painter, float radius) {
    painter.FillShaded([=](Vector2 p) { return Sdf::Circle(p, radius); },
                       [=](Vector2 p) {
                           return Mix(Color(0.16f, 0.22f, 0.58f), Color(0.06f, 0.08f, 0.26f),
                                      std::clamp(p.Magnitude() / radius, 0.0f, 1.0f));
                       });
    // The seed is fixed, so the sky is the same each time. Stars and specks draw from one
    // sequence: an extra draw among the stars would move all the specks.
    tb::Rng rng(70);
    for (int ring = 0; ring < 3; ++ring) {
        // Rings of 4, 7 and 10 stars at 0.3, 0.55 and 0.8 of the radius, growing outwards. The
        // largest reach 0.8 + 0.14 = 0.94 and so stay inside the rim.
        const int count = 4 + ring * 3;
        const float at = radius * (0.3f + 0.25f * static_cast<float>(ring));
        const float size = radius * (0.09f + 0.025f * static_cast<float>(ring));
        for (int k = 0; k < count; ++k) {
            // Each ring is shifted by 0.35 of its own step more than the one inside it, so the
            // stars do not line up in spokes.
            const float a = 2.0f * kPi * (static_cast<float>(k) + 0.35f * static_cast<float>(ring)) /
                            static_cast<float>(count);
            const Vector2 c(at * std::cos(a), at * std::sin(a));
            // A five-pointed star looks the same after 72 degrees, so this range covers every
            // different turn.
            const float turn = rng.Range(0.0f, 72.0f);
            const Color gold = k % 3 == 0 ? Color(1.0f, 0.95f, 0.78f) : Color(1.0f, 0.80f, 0.26f);
            painter.Fill([=](Vector2 p) { return Sdf::Star5(Sdf::Rotate(p - c, turn), size, 0.45f); }, gold);
        }
    }
    for (int k = 0; k < 40; ++k) {
        // Centres stay within 0.95 of the radius and specks are at most 0.02 in size, so none
        // crosses the rim.
        const Vector2 c = rng.InsideUnitCircle() * (radius * 0.95f);
        const float size = radius * rng.Range(0.008f, 0.02f);
        painter.Fill([=](Vector2 p) { return Sdf::Circle(p - c, size); }, Color(1, 1, 1, 0.85f));
    }
    painter.Fill([=](Vector2 p) { return Sdf::Star5(p, radius * 0.16f, 0.45f); }, Color(1.0f, 0.86f, 0.3f));
}

void PaintPrint(SdfPainter& painter, Print print, float radius) {
    switch (print) {
        case Print::Spiral:
            PaintSpiral(painter, radius);
            break;
        case Print::Rainbow:
            PaintRainbow(painter, radius);
            break;
        case Print::Stars:
            PaintStars(painter, radius);
            break;
    }
}

// A rounded square whose corner radius equals its half side is a circle. The last argument is the
// length of one segment, the circumference shared out over the wanted points.
std::vector<Vector2> Circle(float radius, int points) {
    return toykit::Outline2D::RoundedRect({radius, radius}, radius,
                                          2.0f * kPi * radius / static_cast<float>(points));
}

}  // namespace

std::string_view PrintName(Print print) {
    switch (print) {
        case Print::Spiral:
            return "spiral";
        case Print::Rainbow:
            return "rainbow";
        case Print::Stars:
            return "stars";
    }
    // Reached only by a value outside the enumeration; it falls back to the first print's name.
    return "spiral";
}

std::shared_ptr<tb::Texture2D> FaceTexture(Print print) {
    const std::string key = "plunger top " + std::string(PrintName(print));
    // The disc fills the square; the corners take the rim's colour so filtering never greys it.
    return tb::SdfArt::Texture(key, {.width = 512, .height = 512, .halfWidth = 1.0f},
                               [print](SdfPainter& painter) {
                                   painter.Fill(
                                       [](Vector2 p) {
                                           // Reaches past the picture's edge at 1.0, so the soft
                                           // border of the box falls outside and the corners are
                                           // filled fully.
                                           return Sdf::RoundBox(p, {1.1f, 1.1f}, 0.0f);
                                       },
                                       Color(0.95f, 0.95f, 0.95f));
                                   PaintPrint(painter, print, 1.0f);
                               });
}

std::shared_ptr<tb::UiSprite> PrintIcon(Print print) {
    const std::string name = "plunger print " + std::string(PrintName(print));
    // The painter runs with the pixel density it is given, so print and name are captured by value
    // and outlive this call.
    return tb::UiSprite::Procedural(name, {1, 1}, {}, [print, name](float ppu) {
        // The icon is one unit wide, so the density is also its width in pixels: 139.6 gives 140,
        // while 3 is raised to 8.
        const int px = std::max(8, static_cast<int>(std::lround(ppu)));
        SdfPainter painter(px, px, 1.0f);
        painter.Shadow([](Vector2 p) { return Sdf::Circle(p, 0.9f); }, {0.0f, -0.05f}, 0.08f,
                       Color(0, 0, 0, 0.3f));
        painter.Fill([](Vector2 p) { return Sdf::Circle(p, 0.92f); }, Color::white());
        // Smaller than the white disc of 0.92, which leaves a white rim of 0.12 round the print.
        PaintPrint(painter, print, 0.8f);
        return painter.Finish(name);
    });
}

std::shared_ptr<tb::Mesh> TopBody() {
    // Pairs of distance from the axis and height, from the tip at the origin out to the rim and
    // back over the top. Both ends lie on the axis, which closes the body. The rim rises to 0.03
    // above kFaceHeight and the floor inside it lies 0.01 below, so the face disc sits in a
    // shallow recess.
    const std::vector<Vector2> profile = {{0.0f, 0.0f},
                                          {0.07f, 0.01f},
                                          {0.16f, 0.06f},
                                          {0.5f, 0.16f},
                                          {1.3f, 0.25f},
                                          {kTopRadius - 0.1f, 0.3f},
                                          {kTopRadius, 0.35f},
                                          {kTopRadius - 0.01f, 0.41f},
                                          {kTopRadius - 0.06f, kFaceHeight + 0.03f},
                                          {kFaceRadius + 0.02f, kFaceHeight + 0.02f},
                                          {kFaceRadius - 0.02f, kFaceHeight - 0.01f},
                                          {0.0f, kFaceHeight - 0.01f}};
    return Mesh::Lathe(profile, 64);
}

std::shared_ptr<tb::Mesh> FaceDisc() {
    tb::ExtrudeOptions o;
    o.depth = 0.02f;
    // Stretches the face's texture coordinates over the outline's bounds, so the round print,
    // which fills its square texture, meets the disc's edge.
    o.fitFaceUvs = true;
    return Mesh::Extrude(Circle(kFaceRadius, 96), {}, o);
}

std::shared_ptr<tb::Mesh> PlungerKnob() {
    return Mesh::RoundedCylinder(0.38f, 2.0f * kKnobHalfHeight, 0.12f, 5, 40);
}

std::shared_ptr<tb::Mesh> Spring() {
    constexpr float kTurns = 5.0f;
    // The pitch is one over the number of turns, so the spring is 1 high whatever kTurns is, and
    // its scale along the axis is then its length.
    return Mesh::Tube(tb::SweepPath::Helix(0.22f, 1.0f / kTurns, kTurns, 24), 0.028f, 10);
}

std::shared_ptr<tb::Mesh> PlungerRod() {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Cylinder(0.07f, 0.75f, 20), Matrix4x4::Translate({0, -0.45f, 0})},
        {Mesh::RoundedCylinder(0.26f, 0.06f, 0.025f, 3, 28), Matrix4x4::Translate({0, -kKnobHalfHeight, 0})},
    };
    return tb::MergeMeshes(parts, "PlungerRod");
}

std::shared_ptr<tb::AudioClip> ClickSound() {
    using toykit::SoundLayers::Layer;
    // A thunk gives the body and a click of 0.05 seconds the snap. Their seeds are fixed, so the
    // clip comes out the same each time.
    const std::array<Layer, 2> layers = {{
        {tb::Synth::PlungerThunk({.seed = 7001, .pitch = 1.3f, .size = 0.35f}), 0.0f, 0.8f},
        {tb::Synth::HardClick({.seed = 7002, .pitch = 1.2f, .seconds = 0.05f}), 0.0f, 0.7f},
    }};
    return toykit::SoundLayers::Mix("plunger.click", layers);
}

}  // namespace Game_70::PinArt
